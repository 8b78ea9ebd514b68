#include "toolkit/controls/messagebox.h"

#include "toolkit/controls/application.h"

#include <QMessageBox>

namespace tk {

namespace {

MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void messageBox(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
{
    if (const MessageHook hook = messageHook()) {
        // A copy: the hook may well replace itself while it answers.
        hook(MessageRequest{caption, text, icon});
        return;
    }
    // A box always has an owner, so that it stays above the window it
    // answers for; without a window asking, the main one.
    QWidget* owner = parent ? parent->window() : nullptr;
    if (!owner) {
        if (auto* app = Application::instance())
            owner = app->mainForm();
    }
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

} // namespace tk
