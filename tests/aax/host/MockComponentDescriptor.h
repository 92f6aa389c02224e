#pragma once

#include "CallLog.h"
#include "MockPropertyMap.h"

#include <binding/aax/sdk/AAX_IComponentDescriptor.h>
#include <binding/aax/sdk/AAX_StemFormats.h>

#include <memory>
#include <vector>

//==============================================================================
/** The host's component descriptor: keeps the registered fields, property
    maps and procedures.
*/
class MockComponentDescriptor final : public AAX_IComponentDescriptor
{
public:
    /** What a field was registered as. */
    enum class FieldKind
    {
        audioIn,
        audioOut,
        bufferLength,
        dataInPort,
        privateData
    };

    /** One registered field. */
    struct Field
    {
        FieldKind kind;
        AAX_CFieldIndex index;
        int32_t size;
    };

    /** A descriptor that logs into log; when failPropertyMap is set,
        NewPropertyMap gives null.
    */
    MockComponentDescriptor (CallLog& log, bool failPropertyMap);

    /** The registrations each log themselves and keep what they register. */
    AAX_Result AddAudioIn (AAX_CFieldIndex field) override;
    AAX_Result AddAudioOut (AAX_CFieldIndex field) override;
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) override;
    AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t packetSize, AAX_EDataInPortType type) override;
    AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t dataSize, uint32_t options) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc,
                                      AAX_IPropertyMap* properties,
                                      AAX_CInstanceInitProc instanceInitProc,
                                      AAX_CBackgroundProc backgroundProc) override;

    /** The fields in the order they were registered. */
    std::vector<Field> fields;

    /** The registered process procedure, or null. */
    AAX_CProcessProc processProc = nullptr;

    /** The property map handed over with the process procedure, or null. */
    const MockPropertyMap* processProperties = nullptr;

    /** The stem format of the component's main input (property 51). */
    AAX_EStemFormat inputStemFormat() const;

    /** The stem format of the component's main output (property 52). */
    AAX_EStemFormat outputStemFormat() const;

private:
    CallLog& log;
    const bool failPropertyMap;
    std::vector<std::unique_ptr<MockPropertyMap>> propertyMaps;
};
