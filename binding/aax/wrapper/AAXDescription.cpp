/*
 * Builds the effect description that a host reads through GetEffectDescriptions. A temporary
 * processor is made, and its names and creation procedures are added. Each pair of input and
 * output stem formats whose full bus layout that processor accepts gets one component descriptor,
 * filled with the algorithm context's fields and the component's properties. The collection then
 * receives the effect under its identifier, along with the manufacturer, package names and
 * version.
 */
#include "AAXDescription.h"
#include "AAXProcessorFactory.h"
#include "AAXStemFormats.h"
#include "JUCEAlgorithmContext.h"
#include "JuceAAX_GUI.h"
#include "JuceAAX_Processor.h"

#include <binding/aax/sdk/AAXRegisterPlugin.h>
#include <binding/aax/sdk/AAX_UIDs.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
constexpr int32_t bypassPacketSize = sizeof (int32_t);
constexpr int32_t pluginInstanceSize = sizeof (JuceAAX_Processor*);
constexpr int32_t preparedFlagSize = sizeof (int32_t);
// The meter and side-chain fields are registered at pointer size only so that their context slots
// exist; the context leaves both as placeholders.
constexpr int32_t placeholderSize = sizeof (void*);

/** The feature information that a description holds and releases at
    its end.
*/
struct FeatureInfoReleaser
{
    // Drops the reference that AcquireFeatureProperties handed out.
    void operator() (AAX_IFeatureInfo* info) const { info->Release(); }
};

using HeldFeatureInfo = std::unique_ptr<AAX_IFeatureInfo, FeatureInfoReleaser>;

HeldFeatureInfo acquireStemFormatFeature (AAX_IDescriptionHost* descriptionHost)
{
    AAX_IFeatureInfo* info = nullptr;

    // Gives an empty holder when there is no description host or when the host does not report the
    // stem format feature.
    if (descriptionHost == nullptr || descriptionHost->AcquireFeatureProperties (AAXATTR_ClientFeature_StemFormat, &info) != AAX_SUCCESS)
        return {};

    return HeldFeatureInfo (info);
}

juce::StringArray effectNames (const juce::AudioProcessor& processor)
{
    auto names = processor.getAlternateDisplayNames();
    // The plug-in name goes first, so after removeDuplicates, which keeps the first of exact,
    // case-sensitive repeats, an alternate name equal to it is not listed twice.
    names.insert (0, JucePlugin_Name);
    names.removeDuplicates (false);
    return names;
}

// Tries every input format against every output format. With buses on both sides that is 34 × 34 =
// 1156 candidate layouts; with no input bus it is 1 × 34, because that side offers only
// AAX_eStemFormat_None.
void addComponents (AAX_IEffectDescriptor& descriptor, juce::AudioProcessor& processor)
{
    const auto inputs = AAXStemFormats::forSide (processor.getBusCount (true) > 0);
    const auto outputs = AAXStemFormats::forSide (processor.getBusCount (false) > 0);

    for (const auto& input : inputs)
    {
        for (const auto& output : outputs)
        {
            const auto layout = AAXStemFormats::fullLayout (processor, input.channelSet, output.channelSet);

            // A pair becomes a component only if the processor accepts the whole layout built from
            // it.
            if (! processor.checkBusesLayoutSupported (layout))
                continue;

            // A pair is skipped quietly when the descriptor gives no component or createDescriptor
            // cannot finish it.
            if (auto* component = descriptor.NewComponentDescriptor())
                if (AAXDescription::createDescriptor (*component, processor, layout, input.stemFormat, output.stemFormat))
                    descriptor.AddComponent (component);
        }
    }
}

// Fills the properties of one component. Both plug-in IDs come from the processor's AAX extensions
// for the main input and output sets, one for native and one for AudioSuite processing.
void addProperties (AAX_IPropertyMap& properties,
                    juce::AudioProcessor& processor,
                    const juce::AudioProcessor::BusesLayout& layout,
                    AAX_EStemFormat inputStemFormat,
                    AAX_EStemFormat outputStemFormat)
{
    auto& extensions = processor.getAAXClientExtensions();
    const auto mainInput = layout.getMainInputChannelSet();
    const auto mainOutput = layout.getMainOutputChannelSet();

    properties.AddProperty (AAX_eProperty_ManufacturerID, JucePlugin_AAXManufacturerCode);
    properties.AddProperty (AAX_eProperty_ProductID, JucePlugin_AAXProductId);
    properties.AddProperty (AAX_eProperty_CanBypass, JucePlugin_AAXDisableBypass ? 0 : 1);
    properties.AddProperty (AAX_eProperty_InputStemFormat, inputStemFormat);
    properties.AddProperty (AAX_eProperty_OutputStemFormat, outputStemFormat);
    // The value is 1 only when the processor has no editor of its own.
    properties.AddProperty (AAX_eProperty_UsesClientGUI, processor.hasEditor() ? 0 : 1);
    properties.AddProperty (AAX_eProperty_PlugInID_Native, extensions.getPluginIDForMainBusConfig (mainInput, mainOutput, false));
    properties.AddProperty (AAX_eProperty_PlugInID_AudioSuite, extensions.getPluginIDForMainBusConfig (mainInput, mainOutput, true));
    properties.AddProperty (AAX_eProperty_Constraint_MultiMonoSupport, JucePlugin_AAXDisableMultiMono ? 0 : 1);
    properties.AddProperty (AAX_eProperty_ObservesTransportState, 1);
}
}

namespace AAXDescription
{
AAX_Result getPlugInDescription (AAX_IEffectDescriptor& descriptor)
{
    // The processor lives only for this call; it answers the name, bus and layout questions and is
    // destroyed on return.
    const auto processor = createAAXProcessor();

    if (processor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    for (const auto& name : effectNames (*processor))
        descriptor.AddName (name.toRawUTF8());

    descriptor.AddCategory (JucePlugin_AAXCategory);
    // The host calls these creation procedures for each instance: one makes the GUI object, the
    // other makes the parameters object that also renders.
    descriptor.AddProcPtr (JuceAAX_GUI::Create, kAAX_ProcPtrID_Create_EffectGUI);
    descriptor.AddProcPtr (JuceAAX_Processor::Create, kAAX_ProcPtrID_Create_EffectParameters);

    addComponents (descriptor, *processor);
    return AAX_SUCCESS;
}

bool createDescriptor (AAX_IComponentDescriptor& component,
                       juce::AudioProcessor& processor,
                       const juce::AudioProcessor::BusesLayout& layout,
                       AAX_EStemFormat inputStemFormat,
                       AAX_EStemFormat outputStemFormat)
{
    constexpr auto defaultOptions = AAX_ePrivateDataOptions_DefaultOptions;

    // Each field is registered under the index computed from JUCEAlgorithmContext, so the context
    // the host builds lines up with that struct.
    component.AddAudioIn (JUCEAlgorithmIDs::inputChannels);
    component.AddAudioOut (JUCEAlgorithmIDs::outputChannels);
    component.AddAudioBufferLength (JUCEAlgorithmIDs::bufferLength);
    // The bypass arrives as an unbuffered 4-byte packet, which postBypass sends through the
    // controller.
    component.AddDataInPort (JUCEAlgorithmIDs::bypass, bypassPacketSize, AAX_eDataInPortType_Unbuffered);
    // Private data blocks are filled for each instance by ResetFieldData: the instance pointer and
    // the prepared flag get values, and other fields are zeroed.
    component.AddPrivateData (JUCEAlgorithmIDs::pluginInstance, pluginInstanceSize, defaultOptions);
    component.AddPrivateData (JUCEAlgorithmIDs::preparedFlag, preparedFlagSize, defaultOptions);
    component.AddPrivateData (JUCEAlgorithmIDs::meterTapBuffers, placeholderSize, defaultOptions);

    auto* properties = component.NewPropertyMap();

    // Without a property map the component cannot describe its formats, so it is left out.
    if (properties == nullptr)
        return false;

    addProperties (*properties, processor, layout, inputStemFormat, outputStemFormat);

    component.AddPrivateData (JUCEAlgorithmIDs::sideChainBuffers, placeholderSize, defaultOptions);
    // The process procedure receives the contexts of the instances to render; the property map
    // ties it to this component's stem formats and IDs.
    component.AddProcessProc_Native (JuceAAX_Processor::algorithmProcessCallback, properties, nullptr, nullptr);
    return true;
}
}

AAX_Result GetEffectDescriptions (AAX_ICollection* collection)
{
    // GUI support is held for the whole description so that the temporary processor can be built
    // here.
    const juce::ScopedJuceInitialiser_GUI guiSupport;

    if (collection == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // The feature information is held until this function returns and is then released by its
    // holder.
    const auto stemFormatFeature = acquireStemFormatFeature (collection->DescriptionHost());
    auto* descriptor = collection->NewDescriptor();

    if (descriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // A failed description returns before the effect is added, so the collection never gets a
    // half-filled descriptor.
    if (const auto result = AAXDescription::getPlugInDescription (*descriptor); result != AAX_SUCCESS)
        return result;

    collection->AddEffect (ORVANE_AAX_IDENTIFIER, descriptor);
    collection->SetManufacturerName (JucePlugin_Manufacturer);
    collection->AddPackageName (JucePlugin_Desc);
    collection->AddPackageName (JucePlugin_Name);
    collection->SetPackageVersion (JucePlugin_VersionCode);
    return AAX_SUCCESS;
}
