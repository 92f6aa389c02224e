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
        if (auto* window = dynamic_cast<juce::AlertWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)); window != nullptr && window->isVisible())
            windows.add (window);

    return windows;
}

void EditorTest::TearDown()
{
    // Boxes shown asynchronously appear only once their message is handled;
    // a dismissed box is hidden or deleted by a later message, and dismissing
    // the update question opens the about box.
    MessageLoop::runPending();

    EXPECT_TRUE (MessageLoop::runUntil ([]
                                        {
                                            for (auto* window : openAlertWindows())
                                                window->exitModalState (0);

                                            return openAlertWindows().isEmpty();
                                        }));
    EXPECT_TRUE (assertionLog.getReports().isEmpty()) << assertionLog.getReports().joinIntoString ("\n");
}
