// Counts every allocation made on the calling thread while a counter is
// switched on: the global operator new of this executable is replaced, and
// the linker routes the C allocation functions (which the framework's buffers
// use) through the wrappers below. This executable holds nothing else, so no
// other test runs with the replacements.
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

extern "C"
{
    // Each __real_ name reaches the C library function its wrapper replaces, so the wrappers and
    // the replaced operator new can use the real allocator without recursing into themselves or
    // counting twice.
    void* __real_malloc (size_t size);
    void* __real_calloc (size_t count, size_t size);
    void* __real_realloc (void* pointer, size_t size);
}

namespace
{
// Volatile: the compiler takes malloc for a call that reads no program
// memory, and would otherwise drop the switch around an inlined allocation.
thread_local volatile bool countingAllocations = false;
// Reset and read only by allocationsDuring; being thread_local, allocations made on any other
// thread never reach the count.
thread_local volatile int allocationCount = 0;

// Every counting path calls this once per request, before the request is tried, so a failing
// allocation is counted too.
void noteAllocation() noexcept
{
    if (countingAllocations)
        allocationCount = allocationCount + 1;
}

void* allocateOrThrow (size_t size)
{
    noteAllocation();

    // A zero-byte new must still return a distinct non-null pointer, so one byte is requested
    // instead.
    if (auto* pointer = __real_malloc (size == 0 ? 1 : size))
        return pointer;

    throw std::bad_alloc();
}

void* allocateAlignedOrThrow (size_t size, std::align_val_t alignment)
{
    noteAllocation();
    const auto align = static_cast<size_t> (alignment);

    // aligned_alloc takes a size that is a whole multiple of the alignment, so the size is rounded
    // up: 10 bytes at alignment 64 become 64, and 65 become 128.
    if (auto* pointer = std::aligned_alloc (align, (size + align - 1) / align * align))
        return pointer;

    throw std::bad_alloc();
}

/** Allocations made by the calling thread while running the function. */
template <typename Function>
int allocationsDuring (Function&& function)
{
    // The count is cleared before counting starts and read only after it stops, so building and
    // destroying the lambda's captures stays outside the result.
    allocationCount = 0;
    countingAllocations = true;
    function();
    countingAllocations = false;
    return allocationCount;
}
} // namespace

extern "C"
{
    // Each wrapper counts first, then forwards unchanged, so the caller gets the real function's
    // result, null included.
    void* __wrap_malloc (size_t size)
    {
        noteAllocation();
        return __real_malloc (size);
    }

    void* __wrap_calloc (size_t count, size_t size)
    {
        noteAllocation();
        return __real_calloc (count, size);
    }

    void* __wrap_realloc (void* pointer, size_t size)
    {
        noteAllocation();
        return __real_realloc (pointer, size);
    }
}

// Scalar and array new share one helper, so both count in the same way and both throw on failure.
void* operator new (size_t size) { return allocateOrThrow (size); }
void* operator new[] (size_t size) { return allocateOrThrow (size); }
void* operator new (size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }
void* operator new[] (size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }
// Every pointer from the new operators above came from the real malloc or from aligned_alloc, and
// free releases both; the sized and aligned forms can therefore ignore their extra arguments.
void operator delete (void* pointer) noexcept { std::free (pointer); }
void operator delete[] (void* pointer) noexcept { std::free (pointer); }
void operator delete (void* pointer, size_t) noexcept { std::free (pointer); }
void operator delete[] (void* pointer, size_t) noexcept { std::free (pointer); }
void operator delete (void* pointer, std::align_val_t) noexcept { std::free (pointer); }
void operator delete[] (void* pointer, std::align_val_t) noexcept { std::free (pointer); }
void operator delete (void* pointer, size_t, std::align_val_t) noexcept { std::free (pointer); }
void operator delete[] (void* pointer, size_t, std::align_val_t) noexcept { std::free (pointer); }

//==============================================================================
TEST (AllocationCounter, SeesOperatorNewAndTheFrameworksBuffers)
{
    // One new of an int must count exactly once, which shows that the replaced operator new is the
    // one in use.
    std::unique_ptr<int> number;
    EXPECT_EQ (allocationsDuring ([&]
                                  { number.reset (new int (3)); }),
               1);

    juce::AudioBuffer<double> buffer;
    // This checks that the wrapped C functions are seen: the test expects one allocation for the
    // whole two-channel, 512-sample buffer.
    EXPECT_EQ (allocationsDuring ([&]
                                  { buffer.setSize (2, 512); }),
               1);
}

//==============================================================================
struct RealtimeCase
{
    // name becomes the test-name suffix, mono picks a one-channel main bus instead of stereo, and
    // enabled sets the processor's enable parameter.
    const char* name;
    bool mono;
    bool enabled;
};

class RealtimeProcessing : public testing::TestWithParam<RealtimeCase>
{
protected:
    void SetUp() override
    {
        const auto& c = GetParam();
        // ASSERT inside SetUp stops the test before prepare if the processor rejects the layout.
        ASSERT_TRUE (orvane_test::setLayout (processor, c.mono ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo()));
        // Every test relies on 512 being the prepared block size, since only blocks above it are
        // allowed to allocate.
        orvane_test::prepare (processor, 48000.0, preparedSize);
        processor.enableParam->setValueNotifyingHost (c.enabled ? 1.0f : 0.0f);
        // Level 0 and boost on are set once here and hold for every block that the tests count.
        processor.levelParam->setValueNotifyingHost (0.0f);
        processor.boostParam->setValueNotifyingHost (1.0f);
        channels = c.mono ? 1 : 2;
    }

    static constexpr int preparedSize = 512;
    OrvaneAudioProcessor processor;
    juce::MidiBuffer midi;
    int channels = 2;
};

TEST_P (RealtimeProcessing, DoublePrecisionBlocksAllocateNothing)
{
    for (auto size : { preparedSize, 100, 1, 0 })
    {
        // The buffer and its signal are built outside the counted call, so only processBlock's own
        // allocations are measured; sizes 100, 1 and 0 cover blocks shorter than prepared, down to
        // an empty one.
        juce::AudioBuffer<double> buffer (channels, size);
        orvane_test::Noise noise;
        orvane_test::fill (buffer, orvane_test::Signal::bassHeavyMusic, 0, 48000.0, noise);

        EXPECT_EQ (allocationsDuring ([&]
                                      { processor.processBlock (buffer, midi); }),
                   0)
            << size;
    }
}

TEST_P (RealtimeProcessing, SinglePrecisionBlocksUpToThePreparedSizeAllocateNothing)
{
    // The last entry returns to the prepared size after the smaller blocks, and it too must
    // allocate nothing.
    for (auto size : { preparedSize, 100, 1, 0, preparedSize })
    {
        juce::AudioBuffer<float> buffer (channels, size);

        for (auto c = 0; c < channels; ++c)
            for (auto i = 0; i < size; ++i)
                buffer.setSample (c, i, 0.5f * std::sin (0.01f * (float) i));

        EXPECT_EQ (allocationsDuring ([&]
                                      { processor.processBlock (buffer, midi); }),
                   0)
            << size;

        // The same buffer is then processed again with silent input, under the same
        // zero-allocation rule.
        buffer.clear();
        EXPECT_EQ (allocationsDuring ([&]
                                      { processor.processBlock (buffer, midi); }),
                   0)
            << size << " cleared";
    }
}

TEST_P (RealtimeProcessing, OnlyALargerBlockThanPreparedAllocatesAndOnlyOnce)
{
    juce::AudioBuffer<float> larger (channels, preparedSize * 2);
    larger.clear();

    // A block of 1024 samples, twice the prepared size, must allocate at least once.
    EXPECT_GT (allocationsDuring ([&]
                                  { processor.processBlock (larger, midi); }),
               0);
    // Repeating that size must then allocate nothing, so whatever the first call grew has to be
    // kept for later blocks.
    EXPECT_EQ (allocationsDuring ([&]
                                  { processor.processBlock (larger, midi); }),
               0);
}

// The four cases cross mono or stereo with enabled or disabled; the name generator yields tests
// such as Paths/RealtimeProcessing.DoublePrecisionBlocksAllocateNothing/MonoDisabled.
INSTANTIATE_TEST_SUITE_P (Paths,
                          RealtimeProcessing,
                          testing::Values (RealtimeCase { "Stereo", false, true },
                                           RealtimeCase { "Mono", true, true },
                                           RealtimeCase { "StereoDisabled", false, false },
                                           RealtimeCase { "MonoDisabled", true, false }),
                          [] (const auto& caseInfo)
                          { return std::string (caseInfo.param.name); });
