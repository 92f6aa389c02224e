/*
 * Implements the GUI object that the host creates for each instance. Create makes it unbound,
 * Initialize binds it to one JuceAAX_Processor and holds a reference to it, and CreateViewContents
 * makes that processor's editor. DeleteViewContents or destruction deletes the editor again.
 */
#include "JuceAAX_GUI.h"
#include "JuceAAX_Processor.h"

IACFUnknown* JuceAAX_GUI::Create()
{
    try
    {
        return static_cast<AAX_IEffectGUI*> (new JuceAAX_GUI());
    }
    catch (...)
    {
        return nullptr;
    }
}

JuceAAX_GUI::~JuceAAX_GUI()
{
    // The editor goes before the instance is released, because Release may delete the processor
    // the editor shows.
    editor.reset();

    if (instance != nullptr)
        instance->Release();
}

AAX_Result JuceAAX_GUI::Initialize (AAX_IEffectParameters* effectParameters)
{
    auto* newInstance = dynamic_cast<JuceAAX_Processor*> (effectParameters);

    // A second Initialize fails, so only one instance is ever bound and referenced.
    if (newInstance == nullptr || instance != nullptr)
        return AAX_ERROR_NULL_OBJECT;

    newInstance->AddRef();
    instance = newInstance;
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_GUI::CreateViewContents()
{
    if (editor != nullptr)
        return AAX_SUCCESS;

    if (instance == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    auto& processor = instance->getPluginInstance();

    // Refuses while the processor already has an active editor, so two interfaces never share one
    // editor.
    if (processor.getActiveEditor() != nullptr)
        return AAX_ERROR_NULL_OBJECT;

    editor.reset (processor.createEditorIfNeeded());
    // A processor without an editor leaves editor null and reports failure.
    return editor != nullptr ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
}

AAX_Result JuceAAX_GUI::GetViewSize (float* width, float* height) const
{
    if (width == nullptr || height == nullptr || editor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    *width = static_cast<float> (editor->getWidth());
    *height = static_cast<float> (editor->getHeight());
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_GUI::DeleteViewContents()
{
    editor.reset();
    return AAX_SUCCESS;
}
