#pragma once

#include <QString>
#include <QStringList>

namespace tk {

// The windows are laid out in fixed pixels for the compact interface and
// console faces of the desktop the game was designed on, Windows, where
// they are used as they are. Where they are missing, installed faces of the
// same kind and width stand in for them, so every caption stays inside its
// control.
inline constexpr char InterfaceFace[] = "Segoe UI";
inline constexpr char ConsoleFace[] = "Consolas";

// Works out, once, which stand-ins are installed. The application object
// calls it before any window exists.
void resolveFontStandIns();

// The families to give a font instead of these: a designed face becomes its
// list of stand-ins from the first installed one on. Asking Qt for a face
// that is not installed would have it ask fontconfig for that face's
// fallbacks with every new font, only to end up at the same stand-in.
// Under a text language written in another script the faces of that script
// come in as scriptFaces says.
QStringList fontFamilies(const QStringList& families);

// The faces follow the language the texts are shown in, the catalogue's
// (a locale name such as "zh_CN"; empty for English), never the process
// locale: Chinese takes the Chinese forms of Han characters even where only
// LANGUAGE names Chinese. Fonts made afterwards get them; the application's
// font is given them at once.
void setTextLanguage(const QString& language);

enum class FaceRole {
    Interface, // captions and fields: the script's face behind the interface face
    Console,   // where the windows name the console face: one face for the whole line
};

// The faces a role takes for a language's script, nearest first, from the
// installed families; empty where the stand-ins of the designed face serve
// (Latin scripts, and whatever has none of its faces installed). A console
// face covers Latin letters and digits in the script's own design, fixed
// pitch where the script has that tradition (Cyrillic, Greek, Chinese,
// Japanese, Korean) and the script's own proportional face where it has not
// (Arabic, Hebrew, Devanagari). The one place that chooses faces by script;
// a platform feeds it the families it has.
QStringList scriptFaces(FaceRole role, const QString& language, const QStringList& installed);

// Where the console face of the text language comes from: the designed
// face's stand-ins, or the script's faces (fixed pitch or not), which need
// no check of their pitch: a Chinese, Japanese or Korean fixed-pitch face is
// one of two widths, never what fontconfig calls monospace.
enum class ConsoleFaces { StandIns, ScriptFixedPitch, ScriptProportional };
ConsoleFaces consoleFaces();

} // namespace tk
