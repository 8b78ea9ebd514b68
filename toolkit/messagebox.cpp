/*
 * Puts a message before the user in an application-modal box with one OK button and returns once
 * it is closed; a hook that has been set gets the message instead, and no box opens.
 */
#include "toolkit/messagebox.h"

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
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, parent ? parent->window() : nullptr);
    box.setObjectName(QStringLiteral("messageBox"));
    // Keeps Qt from guessing the format, so that text resembling HTML is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// An empty hook brings the boxes back.
void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

} // namespace tk
