#include "windows_fixture.h"

#include "robust/model.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <functional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Everything a screen reader can reach from the root, as it walks the tree.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& into)
{
    into.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            collect(child, into);
    }
}

std::vector<QAccessibleInterface*> tree(QObject* root)
{
    std::vector<QAccessibleInterface*> all;
    collect(accessible(root), all);
    return all;
}

QAccessibleInterface* findIn(const std::vector<QAccessibleInterface*>& all, const QString& wanted, QAccessible::Role role)
{
    for (QAccessibleInterface* node : all) {
        if (node->role() == role && node->text(QAccessible::Name) == wanted)
            return node;
    }
    return nullptr;
}

} // namespace

class Accessibility : public Windows {
protected:
    // Ticks until the disc shows a number other than the one given.
    void untilNewNumberShown(int32_t previous)
    {
        for (int i = 0; i < 200 && (!w->shNumber->isVisible() || w->game.iNumber == previous); ++i)
            w->tiDividerTimer();
        ASSERT_TRUE(w->shNumber->isVisible());
        ASSERT_NE(w->game.iNumber, previous);
    }
};

struct ControlName {
    const char* form;
    const char* control;
    QAccessible::Role role;
    const char* name;
};

class AccessibleControls : public Accessibility, public testing::WithParamInterface<ControlName> {};

// Catches a control that a screen reader announces without a name, as the
// wrong kind of thing, or with a value other than the text shown in it.
TEST_P(AccessibleControls, NamedWithRoleAndValue)
{
    const ControlName& c = GetParam();
    QWidget* form = c.form == std::string("help") ? static_cast<QWidget*>(fHelp)
        : c.form == std::string("keys")           ? static_cast<QWidget*>(fKeys)
                                                  : static_cast<QWidget*>(w);
    auto* control = form->findChild<QWidget*>(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr) << c.control;
    QAccessibleInterface* iface = accessible(control);
    ASSERT_NE(iface, nullptr) << c.control;
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(iface->role(), c.role);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        EXPECT_EQ(iface->text(QAccessible::Value), edit->text());
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        EXPECT_FALSE(memo->toPlainText().isEmpty());
        EXPECT_EQ(iface->text(QAccessible::Value), memo->toPlainText());
        EXPECT_TRUE(iface->state().readOnly);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AccessibleControls, testing::Values(
    ControlName{"main", "stTitle", QAccessible::StaticText, "Maths game:  Quorbix (simple)"},
    ControlName{"main", "edInstructions", QAccessible::EditableText, "Instructions"},
    ControlName{"main", "edInstructions2", QAccessible::EditableText, "Answer keys"},
    ControlName{"main", "edDivider", QAccessible::EditableText, "Divider"},
    ControlName{"main", "edNumber", QAccessible::EditableText, "Operation number"},
    ControlName{"main", "edPlayer1", QAccessible::EditableText, "Player 1"},
    ControlName{"main", "edPlayer2", QAccessible::EditableText, "Player 2"},
    ControlName{"main", "shNumber", QAccessible::Graphic, "Number"},
    ControlName{"main", "sgScoring", QAccessible::Table, "Score table"},
    ControlName{"main", "btStart", QAccessible::Button, "Start"},
    ControlName{"help", "Memo1", QAccessible::EditableText, "Help text"},
    ControlName{"help", "btClose", QAccessible::Button, "Close"},
    ControlName{"keys", "StaticText1", QAccessible::StaticText,
                "Choose the keyboard keys, that the players\nwill have to push to indicate a number being\n"
                "a correct solution. Keys must be A-Z or 0-9."},
    ControlName{"keys", "btOK", QAccessible::Button, "OK"},
    ControlName{"keys", "btCancel", QAccessible::Button, "Cancel"}),
    [](const testing::TestParamInfo<ControlName>& p) { return std::string(p.param.form) + "_" + p.param.control; });

namespace {

struct WindowRole {
    const char* name;
    // Shows the window if it needs showing, runs check while it is up, and
    // takes it down again.
    std::function<void(TfQuorbix2*, std::function<void(QWidget*)>)> whileUp;
    QAccessible::Role role;
    const char* caption;
};

// Runs check on the message box that the next call opens, then answers it.
void onMessageBox(const std::function<void(QWidget*)>& check)
{
    QTimer::singleShot(0, [check] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
        check(box);
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
}

const WindowRole windowRoles[] = {
    {"MainWindow", [](TfQuorbix2* w, auto check) { check(w); }, QAccessible::Window,
     "Quorbix2: Maths game for 2 players"},
    {"HelpWindow",
     [](TfQuorbix2* w, auto check) {
         w->mHelpHelp->click();
         check(fHelp);
         w->mHelpHelp->click();
     },
     QAccessible::Window, "Maths game: Quorbix"},
    {"KeysDialog",
     [](TfQuorbix2* w, auto check) {
         QTimer::singleShot(0, [check] {
             check(fKeys);
             fKeys->btCancel->click();
         });
         w->mSettingsKeys->click();
     },
     QAccessible::Dialog, "Quorbix2 player keys"},
    {"AboutBox",
     [](TfQuorbix2* w, auto check) {
         tk::setMessageHook({});
         onMessageBox(check);
         w->mHelpAbout->click();
     },
     QAccessible::AlertMessage, "About \"Quorbix2\""},
    {"DividerWarning",
     [](TfQuorbix2* w, auto check) {
         tk::setMessageHook({});
         w->mSettingsNMax1000->click();
         w->mSettingsMax100->click();
         onMessageBox(check);
         w->mSettingsNMax100->click();
     },
     QAccessible::AlertMessage, "Invalid settings"},
    {"KeysRefused",
     [](TfQuorbix2* w, auto check) {
         tk::setMessageHook({});
         QTimer::singleShot(0, [check] {
             fKeys->edKey1->setText("?");
             onMessageBox(check);
             fKeys->btOK->click();
             fKeys->btCancel->click();
         });
         w->mSettingsKeys->click();
     },
     QAccessible::AlertMessage, "Invalid settings"},
};

} // namespace

class WindowRoles : public Accessibility, public testing::WithParamInterface<WindowRole> {};

// Catches a top-level window that screen readers are told is a plain pane
// ("filler" over AT-SPI) instead of a frame, dialog or alert, or that they
// cannot find among the program's windows or name by its caption.
TEST_P(WindowRoles, AnnouncedAsTheirKindWithTheirCaption)
{
    const WindowRole& r = GetParam();
    bool checked = false;
    r.whileUp(w, [&](QWidget* window) {
        checked = true;
        ASSERT_TRUE(window->isVisible());
        QAccessibleInterface* iface = accessible(window);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), r.role);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), r.caption);
        // Screen readers reach windows as the children of the application.
        QAccessibleInterface* app = accessible(qApp);
        ASSERT_NE(app, nullptr);
        bool listed = false;
        for (int i = 0; i < app->childCount(); ++i)
            listed = listed || (app->child(i) && app->child(i)->object() == window);
        EXPECT_TRUE(listed);
    });
    EXPECT_TRUE(checked) << "the window never came up";
}

INSTANTIATE_TEST_SUITE_P(Table, WindowRoles, testing::ValuesIn(windowRoles),
                         CaseName());

// Catches an operation number field whose name stays at the first game type.
TEST_F(Accessibility, OperationNumberNamedAfterTheGameType)
{
    // Every change from one game type to another.
    for (const GameTypeRow* g : {&GameTypes[1], &GameTypes[2], &GameTypes[0], &GameTypes[2], &GameTypes[1],
                                 &GameTypes[0]}) {
        (w->*g->item)->click();
        EXPECT_EQ(name(w->edNumber).toStdString(), g->numberCaption);
        EXPECT_EQ(name(w->edNumber), w->laNumber->caption());
        EXPECT_EQ(accessible(w->edNumber)->state().disabled, !g->numberActive) << g->numberCaption;
    }
}

// Catches key fields named after the players of the first showing of the
// dialog, or not named at all.
TEST_F(Accessibility, KeyFieldsNamedAfterThePlayers)
{
    for (const auto& [player1, player2] : {std::pair{"Ann", "Bob"}, std::pair{"Carl", "Dora"}}) {
        w->edPlayer1->setText(QString::fromLatin1(player1));
        w->edPlayer2->setText(QString::fromLatin1(player2));
        QString key1Name, key2Name, key1Value, key2Value;
        whileModal([&] {
            key1Name = name(fKeys->edKey1);
            key2Name = name(fKeys->edKey2);
            key1Value = accessible(fKeys->edKey1)->text(QAccessible::Value);
            key2Value = accessible(fKeys->edKey2)->text(QAccessible::Value);
            fKeys->btCancel->click();
        });
        w->mSettingsKeys->click();
        EXPECT_EQ(key1Name.toStdString(), player1);
        EXPECT_EQ(key2Name.toStdString(), player2);
        EXPECT_EQ(key1Value, QChar::fromLatin1(quorbix::DefaultKey1));
        EXPECT_EQ(key2Value, QChar::fromLatin1(quorbix::DefaultKey2));
    }
}

// Catches a number on the disc that a screen reader cannot read, reads stale,
// or still finds after the disc is gone.
TEST_F(Accessibility, NumberOnTheDiscReadableWhileShown)
{
    EXPECT_TRUE(accessible(w->shNumber)->state().invisible);
    EXPECT_TRUE(accessible(w->stNumber)->state().invisible);
    EXPECT_EQ(accessible(w->Shape1)->role(), QAccessible::Graphic);
    EXPECT_EQ(accessible(w->Shape1)->valueInterface(), nullptr) << "the frame is decoration";

    w->btStart->click();
    int32_t previous = -1;
    for (int round = 0; round < 2; ++round) {
        untilNewNumberShown(previous);
        const QString number = QString::number(w->game.iNumber);
        EXPECT_FALSE(accessible(w->shNumber)->state().invisible);
        EXPECT_FALSE(accessible(w->stNumber)->state().invisible);
        EXPECT_EQ(accessible(w->shNumber)->text(QAccessible::Value), number);
        ASSERT_NE(accessible(w->shNumber)->valueInterface(), nullptr);
        EXPECT_EQ(accessible(w->shNumber)->valueInterface()->currentValue().toString(), number);
        EXPECT_EQ(name(w->shNumber), "Number");
        EXPECT_FALSE(accessible(w->shNumber)->text(QAccessible::Description).isEmpty());
        EXPECT_EQ(name(w->stNumber), number);
        previous = w->game.iNumber;
    }

    for (int i = 0; i < 50 && w->shNumber->isVisible(); ++i)
        w->tiDividerTimer();
    ASSERT_FALSE(w->shNumber->isVisible()) << "the pause between two numbers";
    EXPECT_TRUE(accessible(w->shNumber)->state().invisible);
    EXPECT_TRUE(accessible(w->stNumber)->state().invisible);
}

// Catches a game whose divider, operation number, number or scores a screen
// reader cannot find by walking the window, or finds with stale values.
TEST_F(Accessibility, ScreenReaderFindsWhatThePlayersRead)
{
    w->mGameAddition->click();
    w->btStart->click();
    ticks(1);
    type('y');
    const std::vector<QAccessibleInterface*> all = tree(w);

    QAccessibleInterface* divider = findIn(all, "Divider", QAccessible::EditableText);
    ASSERT_NE(divider, nullptr);
    EXPECT_FALSE(w->edDivider->text().isEmpty());
    EXPECT_EQ(divider->text(QAccessible::Value), w->edDivider->text());

    QAccessibleInterface* operation = findIn(all, "Addition number", QAccessible::EditableText);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(w->edNumber->text().isEmpty());
    EXPECT_EQ(operation->text(QAccessible::Value), w->edNumber->text());

    const QString number = QString::number(w->game.iNumber);
    QAccessibleInterface* disc = findIn(all, "Number", QAccessible::Graphic);
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->text(QAccessible::Value), number);
    EXPECT_FALSE(disc->state().invisible);
    QAccessibleInterface* shownNumber = findIn(all, number, QAccessible::StaticText);
    ASSERT_NE(shownNumber, nullptr);
    EXPECT_FALSE(shownNumber->state().invisible);

    QAccessibleInterface* table = findIn(all, "Score table", QAccessible::Table);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_FALSE(cell(1, 3).empty()) << "player 1 scored";
    EXPECT_EQ(table->tableInterface()->cellAt(3, 1)->text(QAccessible::Name).toStdString(), cell(1, 3));
}

// Catches score cells that a screen reader reads from the wrong place, or
// without the player and the count they belong to.
TEST_F(Accessibility, ScoreCellsReadByRowAndColumn)
{
    w->edPlayer1->setText(QStringLiteral("Ann"));
    w->btStart->click();
    ticks(1);
    type('y');
    type('m');
    QAccessibleTableInterface* table = accessible(w->sgScoring)->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 4);
    ASSERT_EQ(table->columnCount(), 3);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* c = table->cellAt(row, column);
            ASSERT_NE(c, nullptr) << row << "," << column;
            EXPECT_EQ(c->text(QAccessible::Name).toStdString(), cell(column, row)) << row << "," << column;
            EXPECT_FALSE(c->state().invisible) << row << "," << column;
        }
    }
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name).toStdString(), robust::cellText(w->game.aCorrect[1]));
    for (int column = 1; column < 3; ++column)
        EXPECT_EQ(table->columnDescription(column).toStdString(), cell(column, 0));
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(table->rowDescription(row).toStdString(), cell(0, row));
    EXPECT_EQ(table->columnDescription(1), "Ann");
    EXPECT_EQ(table->rowDescription(1), "Correct");
}

// Catches menu items whose check marks or unavailability a screen reader
// reports wrongly, at the start or after the settings changed.
TEST_F(Accessibility, MenuItemsReportMarksAndAvailability)
{
    const auto marks = [&](auto wanted) {
        std::set<std::string> found;
        for (QAccessibleInterface* node : tree(w->mMenu->menuBar())) {
            auto* action = qobject_cast<QAction*>(node->object());
            if (node->role() != QAccessible::MenuItem || !action)
                continue;
            EXPECT_EQ(node->text(QAccessible::Name), action->text());
            if (wanted(node->state()))
                found.insert(action->objectName().toStdString());
        }
        return found;
    };
    const auto checked = [](const QAccessible::State& s) { return s.checked && s.checkable; };
    const auto unavailable = [](const QAccessible::State& s) { return bool(s.disabled); };

    using Names = std::set<std::string>;
    EXPECT_EQ(marks(checked), (Names{"mSettingsNMax100", "mSettingsMax10", "mSettingsTime1000", "mSettingsAnimate"}));
    EXPECT_EQ(marks(unavailable), (Names{"mSettingsMax50", "mSettingsMax100", "mSettingsExclusions20",
                                         "mSettingsExclusions25", "mSettingsExclusions50", "mSettingsExclusions100"}));

    w->mSettingsNMax1000->click();
    w->mSettingsMax100->click();
    w->mSettingsExclusions5->click();
    w->mSettingsAnimate->click();
    EXPECT_EQ(marks(checked), (Names{"mSettingsNMax1000", "mSettingsMax100", "mSettingsExclusions5", "mSettingsTime1000"}));
    EXPECT_EQ(marks(unavailable), Names{});
}

// Catches a window that is laid out or drawn at device pixels under a
// device pixel ratio of 2, or merely scaled up, so it looks blurred.
TEST_F(Accessibility, RendersSharpAtDevicePixelRatioTwo)
{
    w->mSettingsAnimate->click(); // the disc stays where it starts
    w->btStart->click();
    ticks(1);
    ASSERT_TRUE(w->shNumber->isVisible());

    const QSize logical = w->client()->size();
    QPixmap sharp(logical * 2);
    sharp.setDevicePixelRatio(2);
    sharp.fill(Qt::magenta);
    w->client()->render(&sharp);
    QPixmap plain(logical);
    plain.fill(Qt::magenta);
    w->client()->render(&plain);
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), QSize(609, 487));
    EXPECT_EQ(w->client()->size(), QSize(609, 487));

    const QImage hi = sharp.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage lo = plain.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect frame = w->Shape1->geometry();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    // A row through the frame above the disc: the 1 px outline is exactly
    // 2 device pixels of pure pen colour, with no grey fringe either side.
    const int y = 2 * (frame.top() + 10);
    const int left = 2 * frame.left();
    const int right = 2 * (frame.left() + frame.width()) - 1;
    EXPECT_NE(hi.pixel(left - 1, y), black);
    EXPECT_EQ(hi.pixel(left, y), black);
    EXPECT_EQ(hi.pixel(left + 1, y), black);
    EXPECT_EQ(hi.pixel(left + 2, y), white);
    EXPECT_EQ(hi.pixel(right - 2, y), white);
    EXPECT_EQ(hi.pixel(right - 1, y), black);
    EXPECT_EQ(hi.pixel(right, y), black);
    EXPECT_NE(hi.pixel(right + 1, y), black);

    // The disc's rim and the number are drawn anew at device resolution: a
    // copy of the plain rendering blown up to twice the size would match.
    const QRect disc = w->shNumber->geometry();
    const QRect text = w->stNumber->geometry();
    for (const QRect& part : {QRect(disc.left(), disc.top(), disc.width(), text.top() - disc.top()), text}) {
        const QImage doubled = lo.copy(part).scaled(part.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage drawn = hi.copy(QRect(part.topLeft() * 2, part.size() * 2));
        ASSERT_EQ(drawn.size(), doubled.size());
        EXPECT_TRUE(drawn != doubled) << "pixel-doubled at logical row " << part.y();
    }
    // Still the same picture: the centre of the disc has its brush colour.
    const QPoint centre = (disc.center() - QPoint(0, 14)) * 2;
    EXPECT_EQ(QColor(hi.pixel(centre)), w->shNumber->brushColor());
}
