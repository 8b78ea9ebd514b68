#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "support/casename.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Preview {
    char32_t ch;
    QString textBefore; // what the line edit held when the form saw the key
};

// A form with key preview and a focused line edit, logging what it previews.
class KeyPreview : public testing::Test {
protected:
    void SetUp() override
    {
        form.setKeyPreview(true);
        edit = new tk::Edit(form.client(), QStringLiteral("edit"));
        edit->setBounds(10, 10, 200, 24);
        button = new tk::Button(form.client(), QStringLiteral("button"));
        button->setBounds(10, 50, 90, 30);
        form.onKeyPress = [this](char32_t ch) { seen.push_back({ch, edit->text()}); };
        form.showForm();
        QApplication::setActiveWindow(&form);
        edit->setFocus();
    }

    std::vector<char32_t> seenChars() const
    {
        std::vector<char32_t> chars;
        for (const Preview& p : seen)
            chars.push_back(p.ch);
        return chars;
    }

    tk::Form form{QStringLiteral("form")};
    tk::Edit* edit = nullptr;
    tk::Button* button = nullptr;
    std::vector<Preview> seen;
};

struct TypedKey {
    Qt::Key key;
    QString text;
};

struct TypingCase {
    const char* name;
    QString initialText;
    std::vector<TypedKey> keys;
    std::vector<char32_t> expectedPreview;
    QString expectedText;
};

class KeyPreviewTyping : public KeyPreview, public testing::WithParamInterface<TypingCase> {};

} // namespace

// Catches characters the form misses, sees twice (Qt hands keys the edit
// ignores on to its parents), or sees only after the edit took them.
TEST_P(KeyPreviewTyping, SeesEachCharacterOnceBeforeTheControl)
{
    const TypingCase& c = GetParam();
    edit->setText(c.initialText);
    std::vector<QString> textsBefore;
    for (const TypedKey& k : c.keys) {
        textsBefore.push_back(edit->text());
        QTest::sendKeyEvent(QTest::Click, edit, k.key, k.text, Qt::NoModifier);
    }

    EXPECT_EQ(seenChars(), c.expectedPreview);
    ASSERT_EQ(seen.size(), textsBefore.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].textBefore, textsBefore[i]) << "key " << i;
    EXPECT_EQ(edit->text(), c.expectedText);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, KeyPreviewTyping,
    testing::Values(
        TypingCase{"Letters", "", {{Qt::Key_A, "a"}, {Qt::Key_1, "1"}, {Qt::Key_Y, "Y"}}, {U'a', U'1', U'Y'}, "a1Y"},
        TypingCase{"Return", "ab", {{Qt::Key_Return, "\r"}}, {U'\r'}, "ab"},
        TypingCase{"Backspace", "ab", {{Qt::Key_Backspace, "\b"}}, {U'\b'}, "a"},
        TypingCase{"Escape", "ab", {{Qt::Key_Escape, "\x1b"}}, {U'\x1b'}, "ab"},
        TypingCase{"Umlaut", "", {{Qt::Key_Adiaeresis, QString::fromUtf8("\xc3\xa4")}}, {U'\u00e4'}, QString::fromUtf8("\xc3\xa4")}),
    CaseName());

// Catches a character outside the Basic Multilingual Plane reaching the form
// as two surrogate halves.
TEST_F(KeyPreview, NonBmpCharacterIsOneCodePoint)
{
    const QString grin = QString::fromUtf8("\xf0\x9f\x98\x80");
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, grin);
    QApplication::sendEvent(edit, &press);

    EXPECT_EQ(seenChars(), std::vector<char32_t>{U'\U0001F600'});
    EXPECT_EQ(edit->text(), grin);
}

// Catches a held key reaching the form once per auto-repeat (a held answer
// key would answer again and again), or its repeats kept from the control.
TEST_F(KeyPreview, HeldKeyIsPreviewedOnceAndTypedAsRepeated)
{
    for (int press = 0; press < 2; ++press) {
        for (int i = 0; i < 3; ++i) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), /*autorep=*/i > 0);
            QApplication::sendEvent(edit, &event);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(edit, &release);
    }
    EXPECT_EQ(seenChars(), (std::vector<char32_t>{U'x', U'x'}));
    EXPECT_EQ(edit->text(), "xxxxxx");
}

// Catches keys previewed once per widget they pass on their way up, whatever
// widget of the form is the receiver.
TEST_F(KeyPreview, EveryReceiverInTheFormIsPreviewedOnce)
{
    for (QWidget* receiver : std::vector<QWidget*>{edit, button, form.client(), &form}) {
        seen.clear();
        QTest::keyClick(receiver, 'z');
        EXPECT_EQ(seenChars(), std::vector<char32_t>{U'z'}) << receiver->objectName().toStdString();
    }
}

// Catches the handler running for a form that did not ask for key preview.
TEST_F(KeyPreview, OffMeansNoPreview)
{
    form.setKeyPreview(false);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(edit->text(), "ab");
}

// Catches a form previewing keys that were typed into another window.
TEST_F(KeyPreview, KeysOfOtherWindowsAreNotPreviewed)
{
    tk::Form otherForm(QStringLiteral("otherForm"));
    otherForm.setKeyPreview(true);
    int otherSeen = 0;
    otherForm.onKeyPress = [&](char32_t) { ++otherSeen; };
    auto* otherEdit = new tk::Edit(otherForm.client(), QStringLiteral("otherEdit"));
    QWidget plainWindow;
    auto* plainEdit = new tk::Edit(&plainWindow, QStringLiteral("plainEdit"));
    otherForm.showForm();
    plainWindow.show();

    QTest::keyClick(otherEdit, 'q');
    QTest::keyClick(plainEdit, 'w');

    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(otherSeen, 1);
    EXPECT_EQ(otherEdit->text(), "q");
    EXPECT_EQ(plainEdit->text(), "w");
}

namespace {

// A compound control that hands its keys on to an inner field through the
// application, as some composite widgets do.
class ForwardingControl : public QWidget {
public:
    explicit ForwardingControl(QWidget* parent)
        : QWidget(parent)
        , inner(new tk::Edit(this, QStringLiteral("inner")))
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    tk::Edit* inner;

protected:
    void keyPressEvent(QKeyEvent* event) override { QApplication::sendEvent(inner, event); }
};

} // namespace

// Catches a key counted again when a control passes the same event on to a
// child of its own.
TEST_F(KeyPreview, ForwardedKeyIsPreviewedOnce)
{
    auto* control = new ForwardingControl(form.client());
    QTest::keyClicks(control, QStringLiteral("ab"));

    EXPECT_EQ(seenChars(), (std::vector<char32_t>{U'a', U'b'}));
    EXPECT_EQ(control->inner->text(), "ab");
}
