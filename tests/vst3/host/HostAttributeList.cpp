/*
 * Stores typed attributes in a map keyed by name and reads them back through a type-checked
 * lookup. Each setter replaces whatever value the name held before, of any type.
 */
#include "HostAttributeList.h"

#include <algorithm>
#include <cstring>

template <typename Type>
const Type* HostAttributeList::find (AttrID id) const
{
    if (id == nullptr)
        return nullptr;

    // The map key is a std::string, so the id text is copied and compared by content rather than
    // by pointer.
    const auto iter = values.find (id);
    // get_if gives null when the stored type differs, so getInt on a name that was set with
    // setFloat fails.
    return iter != values.end() ? std::get_if<Type> (&iter->second) : nullptr;
}

Steinberg::tresult PLUGIN_API HostAttributeList::setInt (AttrID id, Steinberg::int64 value)
{
    if (id == nullptr)
        return Steinberg::kInvalidArgument;

    values[id] = value;
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostAttributeList::getInt (AttrID id, Steinberg::int64& value)
{
    if (const auto* stored = find<Steinberg::int64> (id))
    {
        value = *stored;
        return Steinberg::kResultTrue;
    }

    return Steinberg::kResultFalse;
}

Steinberg::tresult PLUGIN_API HostAttributeList::setFloat (AttrID id, double value)
{
    if (id == nullptr)
        return Steinberg::kInvalidArgument;

    values[id] = value;
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostAttributeList::getFloat (AttrID id, double& value)
{
    if (const auto* stored = find<double> (id))
    {
        value = *stored;
        return Steinberg::kResultTrue;
    }

    return Steinberg::kResultFalse;
}

Steinberg::tresult PLUGIN_API HostAttributeList::setString (AttrID id, const Steinberg::Vst::TChar* string)
{
    if (id == nullptr || string == nullptr)
        return Steinberg::kInvalidArgument;

    values[id] = std::u16string (string);
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostAttributeList::getString (AttrID id, Steinberg::Vst::TChar* string, Steinberg::uint32 sizeInBytes)
{
    const auto* stored = find<std::u16string> (id);
    // A byte size is turned into whole TChar units; an odd trailing byte is ignored.
    const auto capacity = sizeInBytes / sizeof (Steinberg::Vst::TChar);

    // A buffer too small to hold even the terminator is refused.
    if (stored == nullptr || string == nullptr || capacity == 0)
        return Steinberg::kResultFalse;

    // One unit is kept for the terminator; with sizeInBytes 10 the capacity is 5, so at most 4
    // units are copied. Longer strings are cut short and the call still succeeds.
    const auto count = std::min<size_t> (stored->size(), capacity - 1);
    std::copy_n (stored->begin(), count, string);
    string[count] = 0;
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostAttributeList::setBinary (AttrID id, const void* data, Steinberg::uint32 sizeInBytes)
{
    // Null data is accepted only for an empty block, which is stored as an empty vector.
    if (id == nullptr || (data == nullptr && sizeInBytes > 0))
        return Steinberg::kInvalidArgument;

    const auto* bytes = static_cast<const char*> (data);
    values[id] = std::vector<char> (bytes, bytes + sizeInBytes);
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostAttributeList::getBinary (AttrID id, const void*& data, Steinberg::uint32& sizeInBytes)
{
    if (const auto* stored = find<std::vector<char>> (id))
    {
        // The pointer refers into the stored vector and stays valid only until the name is set
        // again or the list is destroyed.
        data = stored->data();
        sizeInBytes = static_cast<Steinberg::uint32> (stored->size());
        return Steinberg::kResultTrue;
    }

    return Steinberg::kResultFalse;
}
