/*
 * Hosts one effect instance the way a host does. The constructor builds a controller from the
 * component's stem formats and creates the parameters instance through the effect's creation
 * procedure. It then builds the algorithm context only if that instance exists. buildContext gives
 * each field index a slot. Data-in ports are attached before Initialize, and private-data blocks
 * are created after it and filled by the instance. render copies the block into owned buffers,
 * points the audio and buffer-length slots at them, and calls the component's process procedure.
 * createGUI binds a new GUI to the same instance.
 */
#include "HostedEffect.h"

#include <binding/aax/sdk/AAX_UIDs.h>

#include <algorithm>
#include <stdexcept>

namespace
{
template <typename Interface>
Interface* createObject (AAX_CreateObjectProc proc, const acfIID& iid)
{
    if (proc == nullptr)
        return nullptr;

    // Either a missing procedure or a null object yields null and no interface.
    auto* unknown = proc();

    if (unknown == nullptr)
        return nullptr;

    void* object = nullptr;
    // The result of QueryInterface is not checked, so object stays null when the interface is
    // refused. The unknown's own reference is then dropped.
    unknown->QueryInterface (iid, &object);
    unknown->Release();
    return static_cast<Interface*> (object);
}
}

HostedEffect::HostedEffect (const MockEffectDescriptor& effectToUse, const MockComponentDescriptor& componentToUse, double sampleRate)
    : controller (sampleRate, componentToUse.inputStemFormat(), componentToUse.outputStemFormat())
    , effect (effectToUse)
    , component (componentToUse)
    , instance (createObject<AAX_IEffectParameters> (effectToUse.procFor (kAAX_ProcPtrID_Create_EffectParameters), IID_IAAXEffectParameters))
{
    // Without an instance the context stays empty, and render must not be called.
    if (instance != nullptr)
        buildContext();
}

HostedEffect::~HostedEffect()
{
    if (instance != nullptr)
        instance->Release();
}

void HostedEffect::buildContext()
{
    using Kind = MockComponentDescriptor::FieldKind;

    // The context is indexed directly by field index, so its size is the highest index plus one.
    // For example, fields 0, 2 and 5 give 6 slots, and slots 1, 3 and 4 stay null.
    AAX_CFieldIndex lastField = 0;

    for (const auto& field : component.fields)
        lastField = std::max (lastField, field.index);

    context.assign (static_cast<size_t> (lastField) + 1, nullptr);

    // Ports exist before Initialize, so a PostPacket made during Initialize finds a buffer of the
    // declared size instead of failing.
    for (const auto& field : component.fields)
        if (field.kind == Kind::dataInPort)
            context[static_cast<size_t> (field.index)] = controller.addPort (field.index, static_cast<size_t> (field.size));

    initializeResult = instance->Initialize (&controller);

    // The private blocks start zero-filled at their declared sizes. All of them are added before
    // the next loop takes any data pointer.
    for (const auto& field : component.fields)
        if (field.kind == Kind::privateData)
            privateBlocks.emplace_back (field.index, std::vector<std::byte> (static_cast<size_t> (field.size)));

    for (auto& [index, block] : privateBlocks)
    {
        // The instance fills each block itself, and the context then points the field's slot at
        // that block.
        instance->ResetFieldData (index, block.data(), static_cast<uint32_t> (block.size()));
        context[static_cast<size_t> (index)] = block.data();
    }
}

HostedEffect::Channels HostedEffect::render (const Channels& input)
{
    const auto numInputs = static_cast<size_t> (AAX_STEM_FORMAT_CHANNEL_COUNT (component.inputStemFormat()));
    const auto numOutputs = static_cast<size_t> (AAX_STEM_FORMAT_CHANNEL_COUNT (component.outputStemFormat()));

    // A block whose channel count differs from the input stem format's channel count is rejected
    // before any buffer is touched.
    if (input.size() != numInputs)
        throw std::invalid_argument ("the block has the wrong number of channels");

    // The block length comes from the first input channel, and every output channel is zero-filled
    // to that length.
    bufferLength = static_cast<int32_t> (input.front().size());
    inputChannels = input;
    outputChannels.assign (numOutputs, std::vector<float> (input.front().size(), 0.0f));
    // The pointer arrays are rebuilt on every call because the channel vectors were just
    // reassigned and their data may have moved.
    inputPointers.clear();
    outputPointers.clear();

    for (auto& channel : inputChannels)
        inputPointers.push_back (channel.data());

    for (auto& channel : outputChannels)
        outputPointers.push_back (channel.data());

    using Kind = MockComponentDescriptor::FieldKind;

    // Only audio-in, audio-out and buffer-length slots change per block. Port and private-data
    // slots keep the pointers set in buildContext.
    for (const auto& field : component.fields)
    {
        auto& slot = context[static_cast<size_t> (field.index)];

        if (field.kind == Kind::audioIn)
            slot = inputPointers.data();
        else if (field.kind == Kind::audioOut)
            slot = outputPointers.data();
        else if (field.kind == Kind::bufferLength)
            slot = &bufferLength;
    }

    // The process procedure takes a range of instance contexts, given as begin and end pointers.
    // This host passes a range of exactly one.
    void* const instances[] { context.data() };
    component.processProc (instances, instances + 1);
    return outputChannels;
}

AAX_IEffectGUI* HostedEffect::createGUI() const
{
    auto* gui = createObject<AAX_IEffectGUI> (effect.procFor (kAAX_ProcPtrID_Create_EffectGUI), IID_IAAXEffectGUI);

    // A GUI whose Initialize fails is released at once, so the caller gets null and has nothing to
    // release.
    if (gui != nullptr && gui->Initialize (instance) != AAX_SUCCESS)
    {
        gui->Release();
        return nullptr;
    }

    return gui;
}

const std::vector<std::byte>& HostedEffect::privateData (AAX_CFieldIndex field) const
{
    // The search is linear and returns the first block on that field. A field not registered as
    // private data throws out_of_range.
    for (const auto& [index, block] : privateBlocks)
        if (index == field)
            return block;

    throw std::out_of_range ("no private data on that field");
}
