#pragma once

#include <binding/aax/sdk/AAX_IEffectGUI.h>
#include <binding/aax/sdk/ACFObject.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class JuceAAX_Processor;

//==============================================================================
/**
    The user interface of one AAX instance: the editor of that instance's
    processor. It holds the instance, so the processor outlives the editor.
*/
class JuceAAX_GUI final : public ACFObject<AAX_IEffectGUI, IID_IAAXEffectGUI>
{
public:
    /** The GUI creation procedure: a new, unbound interface with one
        reference, or null.
    */
    static IACFUnknown* Create();

    JuceAAX_GUI() = default;
    ~JuceAAX_GUI() override;

    /** Binds the interface to an instance made by this module. */
    AAX_Result Initialize (AAX_IEffectParameters* effectParameters) override;

    /** Creates the processor's editor; fails when the processor has none or
        another interface already shows it.
    */
    AAX_Result CreateViewContents() override;

    /** The editor's size. */
    AAX_Result GetViewSize (float* width, float* height) const override;

    /** Deletes the editor. */
    AAX_Result DeleteViewContents() override;

private:
    const juce::ScopedJuceInitialiser_GUI guiSupport;
    JuceAAX_Processor* instance = nullptr;
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceAAX_GUI)
};
