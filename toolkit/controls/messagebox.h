#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tk {

enum class MessageIcon { Warning, Error, Information };

// A modal box with the text and a single OK button; returns once it is answered.
void messageBox(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon);

struct MessageRequest {
    QString caption;
    QString text;
    MessageIcon icon;
};
using MessageHook = std::function<void(const MessageRequest&)>;

// A seam for tests, inert unless one sets a hook: while a hook is set,
// messageBox hands each message to it instead of showing a box, and returns
// when the hook returns. An empty hook restores real boxes.
void setMessageHook(MessageHook hook);

} // namespace tk
