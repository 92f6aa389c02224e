/*
 * Records what the module registers on one component. Each field registration logs itself and
 * appends a Field with its kind, index and size, where only data-in ports and private data carry a
 * nonzero size. Property maps are created, owned and logged here. AddProcessProc_Native keeps the
 * process procedure and links the property map it names, but only if that map came from this
 * descriptor. The stem formats are then read from the linked map, which is what HostedEffect uses
 * to size its controller and its audio channels.
 */
#include "MockComponentDescriptor.h"

MockComponentDescriptor::MockComponentDescriptor (CallLog& logToUse, bool shouldFailPropertyMap)
    : log (logToUse)
    , failPropertyMap (shouldFailPropertyMap)
{
}

AAX_Result MockComponentDescriptor::AddAudioIn (AAX_CFieldIndex field)
{
    log.add (CallLog::line ("AddAudioIn", field));
    fields.push_back ({ FieldKind::audioIn, field, 0 });
    return AAX_SUCCESS;
}

AAX_Result MockComponentDescriptor::AddAudioOut (AAX_CFieldIndex field)
{
    log.add (CallLog::line ("AddAudioOut", field));
    fields.push_back ({ FieldKind::audioOut, field, 0 });
    return AAX_SUCCESS;
}

AAX_Result MockComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex field)
{
    log.add (CallLog::line ("AddAudioBufferLength", field));
    fields.push_back ({ FieldKind::bufferLength, field, 0 });
    return AAX_SUCCESS;
}

AAX_Result MockComponentDescriptor::AddDataInPort (AAX_CFieldIndex field, uint32_t packetSize, AAX_EDataInPortType type)
{
    log.add (CallLog::line ("AddDataInPort", field, packetSize, static_cast<int32_t> (type)));
    // The packet size is stored as int32_t in the same size column that private data uses.
    fields.push_back ({ FieldKind::dataInPort, field, static_cast<int32_t> (packetSize) });
    return AAX_SUCCESS;
}

AAX_Result MockComponentDescriptor::AddPrivateData (AAX_CFieldIndex field, int32_t dataSize, uint32_t options)
{
    log.add (CallLog::line ("AddPrivateData", field, dataSize, options));
    fields.push_back ({ FieldKind::privateData, field, dataSize });
    return AAX_SUCCESS;
}

AAX_IPropertyMap* MockComponentDescriptor::NewPropertyMap()
{
    log.add ("NewPropertyMap");

    // NewPropertyMap logs the call before failing, so the log still shows that a map was
    // requested.
    if (failPropertyMap)
        return nullptr;

    propertyMaps.push_back (std::make_unique<MockPropertyMap> (log));
    return propertyMaps.back().get();
}

AAX_Result MockComponentDescriptor::AddProcessProc_Native (AAX_CProcessProc proc,
                                                           AAX_IPropertyMap* properties,
                                                           AAX_CInstanceInitProc instanceInitProc,
                                                           AAX_CBackgroundProc backgroundProc)
{
    // Only whether each procedure is present is logged, never its address, so the logs can be
    // compared between runs.
    log.add (CallLog::line ("AddProcessProc_Native",
                            proc != nullptr ? "proc" : "null",
                            instanceInitProc != nullptr ? "init" : "null",
                            backgroundProc != nullptr ? "background" : "null"));
    // A second registration replaces the first procedure.
    processProc = proc;

    // A properties pointer not made here leaves processProperties unchanged, which is null if no
    // earlier call matched.
    for (const auto& map : propertyMaps)
        if (map.get() == properties)
            processProperties = map.get();

    return AAX_SUCCESS;
}

AAX_EStemFormat MockComponentDescriptor::inputStemFormat() const
{
    // Without a linked map the format is None, and valueOf is given None as the fallback. A None
    // input gives zero channels in HostedEffect::render.
    return processProperties != nullptr
               ? static_cast<AAX_EStemFormat> (processProperties->valueOf (AAX_eProperty_InputStemFormat, AAX_eStemFormat_None))
               : AAX_eStemFormat_None;
}

AAX_EStemFormat MockComponentDescriptor::outputStemFormat() const
{
    return processProperties != nullptr
               ? static_cast<AAX_EStemFormat> (processProperties->valueOf (AAX_eProperty_OutputStemFormat, AAX_eStemFormat_None))
               : AAX_eStemFormat_None;
}
