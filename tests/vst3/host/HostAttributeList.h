/*
 * Holds one value per attribute name, keeping the type set last; a set of any type replaces the
 * old value.
 */
#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivstattributes.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

//==============================================================================
/**
    The attribute list that travels with a host-made message: named integers,
    floats, strings and binary blocks.
*/
class HostAttributeList : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IAttributeList>>
{
public:
    // Every setter returns kInvalidArgument for a null id.
    Steinberg::tresult PLUGIN_API setInt (AttrID id, Steinberg::int64 value) override;
    // Every getter returns kResultFalse when the name is missing or holds another type.
    Steinberg::tresult PLUGIN_API getInt (AttrID id, Steinberg::int64& value) override;
    Steinberg::tresult PLUGIN_API setFloat (AttrID id, double value) override;
    Steinberg::tresult PLUGIN_API getFloat (AttrID id, double& value) override;
    Steinberg::tresult PLUGIN_API setString (AttrID id, const Steinberg::Vst::TChar* string) override;
    Steinberg::tresult PLUGIN_API getString (AttrID id, Steinberg::Vst::TChar* string, Steinberg::uint32 sizeInBytes) override;
    Steinberg::tresult PLUGIN_API setBinary (AttrID id, const void* data, Steinberg::uint32 sizeInBytes) override;
    Steinberg::tresult PLUGIN_API getBinary (AttrID id, const void*& data, Steinberg::uint32& sizeInBytes) override;

private:
    using Value = std::variant<Steinberg::int64, double, std::u16string, std::vector<char>>;

    // The typed entry for id, or null when the id is null, missing or of another type.
    template <typename Type>
    const Type* find (AttrID id) const;

    // Keys are copies of the id text, so callers may free their id strings after setting.
    std::map<std::string, Value> values;
};
