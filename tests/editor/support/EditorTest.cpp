#include "EditorTest.h"
#include "HostXErrorHandler.h"
#include "MessageLoop.h"

EditorTest::EditorTest()
{
    HostXErrorHandler::install();
}

juce::Array<juce::AlertWindow*> EditorTest::openAlertWindows()
{
    juce::Array<juce::AlertWindow*> windows;

    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* window = dynamic_cast<juce::AlertWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
            windows.add (window);

    return windows;
}

void EditorTest::TearDown()
{
    // Boxes shown asynchronously appear only once their message is handled;
    // a dismissed box is deleted by a later message.
    MessageLoop::runPending();

    for (auto* window : openAlertWindows())
        window->exitModalState (0);

    EXPECT_TRUE (MessageLoop::runUntil ([]
                                        { return openAlertWindows().isEmpty(); }));
    EXPECT_TRUE (assertionLog.getReports().isEmpty()) << assertionLog.getReports().joinIntoString ("\n");
}
