#pragma once

#include <QString>

namespace tk {

// Whether the text holds anything written right to left, or a control that
// starts a right-to-left stretch.
bool hasRightToLeft(const QString& text);

// A part set into a sentence as a first-strong isolate: it takes the
// direction of its own first letter and leaves its neighbours in their
// order, so that a Latin name in an Arabic sentence, or an Arabic name in an
// English one, does not carry the punctuation and keys beside it along.
QString isolated(const QString& part);

// The sentence with its placeholders filled in one pass. Where the sentence
// or a part holds right-to-left text each part is isolated; text written in
// one direction only is filled in exactly as given.
template<class... Parts>
QString fillIsolated(const QString& sentence, const Parts&... parts)
{
    const bool mixed = (hasRightToLeft(sentence) || ... || hasRightToLeft(parts));
    return mixed ? sentence.arg(isolated(parts)...) : sentence.arg(parts...);
}

} // namespace tk
