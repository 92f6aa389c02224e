/*
 * Clicks the editor's logo and update badge on a window shown on the desktop, then checks the
 * modal alert windows they open. These are the about box, and the update question shown while an
 * update is known. The tests cover what each answer leads to, how a second opening and closing the
 * editor treat an open window, the texts for each display language, and the default typeface the
 * editor picks for that language. Windows open and close through the message loop, so tests find
 * them as the currently modal component and wait with MessageLoop::runUntil. The processor's
 * updateAvailable flag takes effect only when a test ticks the harness.
 */
#include "support/EditorHarness.h"
#include "support/EditorTest.h"
#include "support/MessageLoop.h"

namespace
{
// How long a test waits for something that should not happen.
constexpr int quietPeriodMs = 300;

// The only page expected to open, and only for the first answer to the update question.
const juce::String homePage = ORVANE_WEBSITE "/";

struct WindowTexts
{
    juce::String aboutTitle, aboutText, updateTitle, updateMessage, openPageButton, checkLaterButton;
};

// Compared exactly against the window's name, message and buttons, including the trailing space of
// the update message.
const WindowTexts english {
    "About Orvane",
    "Version:2.5.5\n"
    "\n"
    "Sound design : KALVE-AUDIO Sound Team\n"
    "UI Design : KALVE-AUDIO Design Team\n"
    "Development : KALVE-AUDIO\n"
    "Distribute : nuvalink Corp.\n"
    "\n"
    "Copyright (c) 2026 KALVE-AUDIO. All rights reserved.",
    "New Orvane is released",
    "Do you want to get the new version ? ",
    "Yes, open the webpage",
    "No, check later",
};

// The same fields in Japanese. fromUTF8 is needed because the literals hold multibyte characters.
const WindowTexts japanese {
    juce::String::fromUTF8 ("Orvaneについて"),
    juce::String::fromUTF8 ("Version:2.5.5\n"
                            "\n"
                            "サウンドデザイン : KALVE-AUDIO サウンドチーム\n"
                            "UIデザイン : KALVE-AUDIO デザインチーム\n"
                            "開発 : KALVE-AUDIO（カルヴェ・オーディオ）\n"
                            "販売 : （株）ぬばりんく\n"
                            "\n"
                            "Copyright (c) 2026 KALVE-AUDIO. All rights reserved."),
    juce::String::fromUTF8 ("新しいバージョンのOrvaneがリリースされています"),
    juce::String::fromUTF8 ("Webサイトから新しいバージョンを入手しますか？ "),
    juce::String::fromUTF8 ("はい"),
    juce::String::fromUTF8 ("いいえ"),
};

juce::AlertWindow* modalAlertWindow()
{
    // Null when nothing is modal, or when the modal component is not an alert window.
    return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

juce::StringArray buttonTexts (juce::AlertWindow& window)
{
    juce::StringArray texts;

    for (int i = 0; i < window.getNumButtons(); ++i)
        texts.add (window.getButton (i)->getButtonText());

    return texts;
}

// The framework keeps an alert window's message to itself, but gives it to
// assistive technology as "<title>. <message>".
juce::String messageOf (juce::AlertWindow& window)
{
    // For a title "T" and a description "T. M" this gives "M". If the separator is missing, the
    // result is empty, so the message check fails.
    return window.getDescription().fromFirstOccurrenceOf (window.getName() + ". ", false, false);
}

void expectAboutBox (juce::AlertWindow* window, const WindowTexts& texts)
{
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), texts.aboutTitle);
    EXPECT_EQ (messageOf (*window), texts.aboutText);
    EXPECT_EQ (window->getAlertType(), juce::MessageBoxIconType::NoIcon);
    // The about box has a single button whose text has two spaces on each side.
    EXPECT_EQ (buttonTexts (*window), juce::StringArray ("  OK  "));
    EXPECT_TRUE (window->isVisible());
}

void expectUpdateQuestion (juce::AlertWindow* window, const WindowTexts& texts)
{
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), texts.updateTitle);
    EXPECT_EQ (messageOf (*window), texts.updateMessage);
    EXPECT_EQ (window->getAlertType(), juce::MessageBoxIconType::WarningIcon);
    // Button 0 is the one that opens the page; the answer tests rely on that order.
    EXPECT_EQ (buttonTexts (*window), juce::StringArray (texts.openPageButton, texts.checkLaterButton));
    EXPECT_TRUE (window->isVisible());
}

enum class Answer
{
    firstButton,
    secondButton,
    escapeKey,
    returnKey,
    closeRequest
};

// Answers the way a user does: a click, a key pressed in the window, or the
// window's close button.
void answer (juce::AlertWindow& window, Answer how)
{
    switch (how)
    {
        case Answer::firstButton:
            window.getButton (0)->triggerClick();
            break;
        case Answer::secondButton:
            window.getButton (1)->triggerClick();
            break;
        case Answer::escapeKey:
            window.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey));
            break;
        case Answer::returnKey:
            window.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
            break;
        case Answer::closeRequest:
            window.getPeer()->handleUserClosingWindow();
            break;
    }
}

void letQuietPeriodPass()
{
    // The condition is never true, so this just pumps messages for the whole period, letting any
    // late reaction show.
    MessageLoop::runUntil ([]
                           { return false; },
                           quietPeriodMs);
}

enum class Opener
{
    logo,
    badge
};

// Names the parameter in the test output.
void PrintTo (Opener opener, std::ostream* stream)
{
    *stream << (opener == Opener::logo ? "logo" : "badge");
}
} // namespace

//==============================================================================
/** An editor showing on the desktop with its timer stopped: the test ticks it. */
class AboutWindowTest : public EditorTest
{
protected:
    // With the timer stopped, the editor notices updateAvailable only on an explicit tick, so each
    // test decides when the badge appears.
    AboutWindowTest()
    {
        harness.editor->stopTimer();
        harness.showOnDesktop();
    }

    void TearDown() override
    {
        // Closing the editor also closes any window it opened, and this happens before the base
        // class's teardown runs.
        harness.closeEditor();
        EditorTest::TearDown();
    }

    void setUpdateAvailable()
    {
        harness.processor->updateAvailable = true;
        // The tick makes the editor read the flag and show the badge.
        harness.tick();
    }

    /** Clicks the button and waits for the window that it opens. */
    juce::AlertWindow* clickAndWaitForWindow (juce::Button& button)
    {
        button.triggerClick();
        // Returns null when no alert window becomes modal before runUntil gives up.
        return MessageLoop::runUntil ([]
                                      { return modalAlertWindow() != nullptr; })
                   ? modalAlertWindow()
                   : nullptr;
    }

    juce::AlertWindow* openFrom (Opener opener)
    {
        return clickAndWaitForWindow (opener == Opener::logo ? *harness.logoButton : *harness.updateNoticeButton);
    }

    /** Answers the window and waits until its handler has hidden it. */
    bool answerAndWaitUntilHidden (juce::AlertWindow& window, Answer how)
    {
        // The SafePointer turns null if the window is deleted, so the condition never touches a
        // freed window. Success needs the window to be still alive, hidden and no longer modal.
        const juce::Component::SafePointer<juce::AlertWindow> answered (&window);
        answer (window, how);
        return MessageLoop::runUntil ([&]
                                      { return answered != nullptr && ! answered->isVisible() && ! answered->isCurrentlyModal(); });
    }

    EditorHarness harness;
};

//==============================================================================
TEST_F (AboutWindowTest, TheLogoOpensTheAboutBoxWhileNoUpdateIsKnown)
{
    harness.tick();
    // With no update known, the badge stays hidden both before and after the about box opens.
    EXPECT_FALSE (harness.updateNoticeButton->isVisible());

    auto* window = clickAndWaitForWindow (*harness.logoButton);
    expectAboutBox (window, english);
    EXPECT_EQ (openAlertWindows().size(), 1);

    harness.tick();
    EXPECT_FALSE (harness.updateNoticeButton->isVisible());
}

class AboutWindowOpenerTest : public AboutWindowTest
    , public testing::WithParamInterface<Opener>
{
};

TEST_P (AboutWindowOpenerTest, OpensTheUpdateQuestionWhileAnUpdateIsKnown)
{
    harness.processor->updateAvailable = true;
    // Setting the flag alone changes nothing until the next tick.
    EXPECT_FALSE (harness.updateNoticeButton->isVisible());

    harness.tick();
    ASSERT_TRUE (harness.updateNoticeButton->isVisible());

    expectUpdateQuestion (openFrom (GetParam()), english);
    EXPECT_EQ (openAlertWindows().size(), 1);
}

INSTANTIATE_TEST_SUITE_P (Openers, AboutWindowOpenerTest, testing::Values (Opener::logo, Opener::badge));

//==============================================================================
struct QuestionAnswer
{
    const char* name;
    Answer how;
    bool opensHomePage; // else the about box follows
};

void PrintTo (const QuestionAnswer& questionAnswer, std::ostream* stream)
{
    *stream << questionAnswer.name;
}

class UpdateQuestionAnswerTest : public AboutWindowTest
    , public testing::WithParamInterface<QuestionAnswer>
{
};

TEST_P (UpdateQuestionAnswerTest, OpensTheHomePageForTheFirstButtonAndTheAboutBoxOtherwise)
{
    setUpdateAvailable();
    auto* question = openFrom (Opener::badge);
    ASSERT_NE (question, nullptr);

    ASSERT_TRUE (answerAndWaitUntilHidden (*question, GetParam().how));

    // The page opens after the answer, so the test waits out the quiet period and then expects
    // exactly one page and no window.
    if (GetParam().opensHomePage)
    {
        letQuietPeriodPass();
        EXPECT_EQ (harness.pagesOpened, juce::StringArray (homePage));
        EXPECT_TRUE (openAlertWindows().isEmpty());
        return;
    }

    // Every other answer, including Escape and the close request, is followed at once by the about
    // box, which becomes the modal window.
    auto* aboutBox = modalAlertWindow();
    expectAboutBox (aboutBox, english);
    EXPECT_TRUE (harness.pagesOpened.isEmpty());

    // The about box closes as usual, and nothing follows it.
    ASSERT_TRUE (answerAndWaitUntilHidden (*aboutBox, Answer::firstButton));
    // The quiet period shows that closing the about box opens neither a page nor another window.
    letQuietPeriodPass();
    EXPECT_TRUE (openAlertWindows().isEmpty());
    EXPECT_TRUE (harness.pagesOpened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P (Answers,
                          UpdateQuestionAnswerTest,
                          testing::Values (QuestionAnswer { "FirstButton", Answer::firstButton, true },
                                           QuestionAnswer { "SecondButton", Answer::secondButton, false },
                                           QuestionAnswer { "Escape", Answer::escapeKey, false },
                                           QuestionAnswer { "CloseRequest", Answer::closeRequest, false }),
                          [] (const auto& paramInfo)
                          { return std::string (paramInfo.param.name); });

//==============================================================================
TEST_F (AboutWindowTest, ReturnDoesNothingInTheUpdateQuestion)
{
    setUpdateAvailable();
    auto* question = openFrom (Opener::logo);
    ASSERT_NE (question, nullptr);

    // Return is not treated as an answer to the question: after the quiet period the same window
    // is still modal and visible.
    answer (*question, Answer::returnKey);
    letQuietPeriodPass();

    EXPECT_EQ (modalAlertWindow(), question);
    EXPECT_TRUE (question->isVisible());
    EXPECT_TRUE (harness.pagesOpened.isEmpty());
}

TEST_F (AboutWindowTest, ReturnClosesTheAboutBox)
{
    auto* aboutBox = openFrom (Opener::logo);
    ASSERT_NE (aboutBox, nullptr);

    EXPECT_TRUE (answerAndWaitUntilHidden (*aboutBox, Answer::returnKey));
    letQuietPeriodPass();
    EXPECT_TRUE (openAlertWindows().isEmpty());
}

TEST_F (AboutWindowTest, AnUpdateFoundWhileTheAboutBoxIsOpenShowsOnlyTheBadge)
{
    auto* aboutBox = openFrom (Opener::logo);
    ASSERT_NE (aboutBox, nullptr);

    // An update found while the about box is open shows the badge, but the open about box stays as
    // it is.
    setUpdateAvailable();

    EXPECT_TRUE (harness.updateNoticeButton->isVisible());
    EXPECT_EQ (modalAlertWindow(), aboutBox);
    expectAboutBox (aboutBox, english);
}

//==============================================================================
class AboutWindowKindTest : public AboutWindowTest
    , public testing::WithParamInterface<bool>
{
protected:
    // True opens the update question and false opens the about box, both from the logo.
    bool isQuestion() const { return GetParam(); }

    juce::AlertWindow* openWindowOfKind()
    {
        if (isQuestion())
            setUpdateAvailable();

        return openFrom (Opener::logo);
    }
};

TEST_P (AboutWindowKindTest, ASecondOpeningReplacesTheAnsweredWindow)
{
    const juce::Component::SafePointer<juce::AlertWindow> first (openWindowOfKind());
    ASSERT_NE (first, nullptr);
    ASSERT_TRUE (answerAndWaitUntilHidden (*first, Answer::firstButton));
    EXPECT_NE (first, nullptr) << "an answered window is only hidden";

    auto* second = openWindowOfKind();
    ASSERT_NE (second, nullptr);
    // The second opening deletes the hidden first window, so exactly one window exists afterwards.
    EXPECT_EQ (first, nullptr);
    EXPECT_EQ (openAlertWindows().size(), 1);

    if (isQuestion())
        expectUpdateQuestion (second, english);
    else
        expectAboutBox (second, english);
}

TEST_P (AboutWindowKindTest, ClosingTheEditorClosesTheOpenWindowAndItsLateAnswerDoesNothing)
{
    const juce::Component::SafePointer<juce::AlertWindow> window (openWindowOfKind());
    ASSERT_NE (window, nullptr);

    harness.closeEditor();
    // Closing the editor deletes the open window at once.
    EXPECT_EQ (window, nullptr);

    // The framework reports the dismissal (result 0) after the editor is gone:
    // a live editor would answer a dismissed question with the about box.
    letQuietPeriodPass();
    EXPECT_TRUE (openAlertWindows().isEmpty());
    EXPECT_TRUE (harness.pagesOpened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P (Kinds,
                          AboutWindowKindTest,
                          testing::Bool(),
                          [] (const auto& paramInfo)
                          { return std::string (paramInfo.param ? "UpdateQuestion" : "AboutBox"); });

//==============================================================================
struct LanguageCase
{
    const char* displayLanguage;
    const WindowTexts* texts;
};

void PrintTo (const LanguageCase& languageCase, std::ostream* stream)
{
    *stream << "\"" << languageCase.displayLanguage << "\"";
}

class AboutWindowLanguageTest : public AboutWindowTest
    , public testing::WithParamInterface<LanguageCase>
{
};

TEST_P (AboutWindowLanguageTest, TheAboutBoxSpeaksTheDisplayLanguage)
{
    // Set before the window opens, because the window reads the language when it opens.
    harness.displayLanguage = GetParam().displayLanguage;
    expectAboutBox (openFrom (Opener::logo), *GetParam().texts);
}

TEST_P (AboutWindowLanguageTest, TheUpdateQuestionAndTheAboutBoxAfterItSpeakTheDisplayLanguage)
{
    harness.displayLanguage = GetParam().displayLanguage;
    setUpdateAvailable();

    auto* question = openFrom (Opener::badge);
    expectUpdateQuestion (question, *GetParam().texts);
    ASSERT_NE (question, nullptr);

    ASSERT_TRUE (answerAndWaitUntilHidden (*question, Answer::secondButton));
    // The about box that follows the declined question uses the same language.
    expectAboutBox (modalAlertWindow(), *GetParam().texts);
}

// Only a language text that begins with lower-case "ja" is Japanese.
INSTANTIATE_TEST_SUITE_P (Languages,
                          AboutWindowLanguageTest,
                          testing::Values (LanguageCase { "ja", &japanese },
                                           LanguageCase { "ja-JP", &japanese },
                                           LanguageCase { "JA", &english },
                                           LanguageCase { "JA-JP", &english },
                                           LanguageCase { "en-GB", &english },
                                           LanguageCase { "zh-CN", &english },
                                           LanguageCase { "", &english }));

TEST_F (AboutWindowTest, TheLanguageIsReadAgainAtEveryOpening)
{
    auto* aboutBox = openFrom (Opener::logo);
    expectAboutBox (aboutBox, english);
    ASSERT_TRUE (answerAndWaitUntilHidden (*aboutBox, Answer::firstButton));

    // Changed after the first window was answered; the next opening reads it again.
    harness.displayLanguage = "ja-JP";
    expectAboutBox (openFrom (Opener::logo), japanese);
}

TEST_F (AboutWindowTest, TheAboutBoxAfterTheQuestionKeepsTheTextsOfTheQuestion)
{
    harness.displayLanguage = "ja-JP";
    setUpdateAvailable();
    auto* question = openFrom (Opener::logo);
    ASSERT_NE (question, nullptr);

    // Changed while the question is open. The about box that follows still uses the question's
    // language.
    harness.displayLanguage = "en-GB";
    ASSERT_TRUE (answerAndWaitUntilHidden (*question, Answer::escapeKey));
    expectAboutBox (modalAlertWindow(), japanese);
}

//==============================================================================
struct TypefaceCase
{
    const char* displayLanguage;
    juce::StringArray installedTypefaces;
    const char* typefaceName; // nullptr: left as it was
};

void PrintTo (const TypefaceCase& typefaceCase, std::ostream* stream)
{
    *stream << "\"" << typefaceCase.displayLanguage << "\" with " << typefaceCase.installedTypefaces.joinIntoString (", ");
}

/** Leaves the default look's typeface setting, which outlives editors, as it
    was before the test.
*/
class DefaultTypefaceTest : public EditorTest
{
protected:
    ~DefaultTypefaceTest() override
    {
        // Resets both the typeface object and the name, so later tests start from the look's
        // defaults.
        defaultLook().setDefaultSansSerifTypeface (nullptr);
        defaultLook().setDefaultSansSerifTypefaceName ({});
    }

    static juce::LookAndFeel& defaultLook()
    {
        return juce::Desktop::getInstance().getDefaultLookAndFeel();
    }

    /** Whether the default look's sans-serif typeface name is this one.

        The look keeps the name to itself, but shows whether a name is the one
        it holds: naming that one again keeps a typeface object that it was
        given meanwhile, while any other name drops the object. The look holds
        the tested name afterwards.
    */
    static bool defaultTypefaceNameIs (const juce::String& name)
    {
        const auto marker = juce::Font::getDefaultTypefaceForFont (juce::Font (juce::FontOptions()));
        jassert (marker != nullptr);

        defaultLook().setDefaultSansSerifTypeface (marker);
        defaultLook().setDefaultSansSerifTypefaceName (name);
        // Asking for a font with the default sans-serif name makes the look go through its
        // sans-serif setting. It returns the marker only if the name was the one it already held.
        return defaultLook().getTypefaceForFont (defaultSansSerifFont()) == marker;
    }

    static juce::Font defaultSansSerifFont()
    {
        return juce::Font (juce::FontOptions (juce::Font::getDefaultSansSerifFontName(), 12.0f, juce::Font::plain));
    }
};

class DefaultTypefaceChoiceTest : public DefaultTypefaceTest
    , public testing::WithParamInterface<TypefaceCase>
{
};

TEST_P (DefaultTypefaceChoiceTest, IsChosenByTheDisplayLanguageWhenTheEditorOpensAndStaysAfterIt)
{
    const juce::String earlierSetting ("Earlier Setting");
    // Set before the editor opens; cases that expect no choice must leave this name in place.
    defaultLook().setDefaultSansSerifTypefaceName (earlierSetting);

    {
        // The harness goes out of scope before the check, which shows that the choice outlives the
        // editor.
        EditorHarness harness;
        harness.displayLanguage = GetParam().displayLanguage;
        harness.typefaceNames = GetParam().installedTypefaces;
        harness.openEditor();
    }

    const auto* expected = GetParam().typefaceName;
    EXPECT_TRUE (defaultTypefaceNameIs (expected != nullptr ? juce::String (expected) : earlierSetting));
}

namespace
{
// Typeface lists that the harness reports as installed. Each case either offers its language's
// typeface or leaves it out.
const juce::StringArray bothTypefaces { "Arial", "Meiryo UI", "Microsoft YaHei UI" };
const juce::StringArray onlyChinese { "Arial", "Microsoft YaHei UI" };
const juce::StringArray onlyJapanese { "Arial", "Meiryo UI" };
} // namespace

// A typeface that the system lacks is never chosen: the look would be left
// without any typeface, and the windows without text.
INSTANTIATE_TEST_SUITE_P (Languages,
                          DefaultTypefaceChoiceTest,
                          testing::Values (TypefaceCase { "zh-CN", bothTypefaces, "Microsoft YaHei UI" },
                                           TypefaceCase { "zh-TW", bothTypefaces, "Microsoft YaHei UI" },
                                           TypefaceCase { "zh", onlyChinese, "Microsoft YaHei UI" },
                                           TypefaceCase { "ja-JP", bothTypefaces, "Meiryo UI" },
                                           TypefaceCase { "ja", onlyJapanese, "Meiryo UI" },
                                           TypefaceCase { "ja-JP", onlyChinese, nullptr },
                                           TypefaceCase { "zh-CN", onlyJapanese, nullptr },
                                           TypefaceCase { "JA-JP", bothTypefaces, nullptr },
                                           TypefaceCase { "ZH-CN", bothTypefaces, nullptr },
                                           TypefaceCase { "en-US", bothTypefaces, nullptr },
                                           TypefaceCase { "", bothTypefaces, nullptr }));

TEST_F (DefaultTypefaceTest, TheWindowsKeepATypefaceOnThisSystemInJapanese)
{
    EditorHarness harness;
    harness.displayLanguage = "ja-JP";
    // Uses the machine's real typeface list, so whatever the editor picks must exist on this
    // system.
    harness.typefaceNames = juce::Font::findAllTypefaceNames();
    harness.openEditor();

    // Without a typeface the about box and the update question draw no text.
    EXPECT_NE (defaultLook().getTypefaceForFont (defaultSansSerifFont()), nullptr);
}
