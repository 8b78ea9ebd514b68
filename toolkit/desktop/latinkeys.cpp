#include "toolkit/desktop/latinkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QtGui/qguiapplication_platform.h>

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <set>
#include <utility>

namespace tk {

namespace {

bool isLatinLetterOrDigit(char32_t ch)
{
    return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
}

struct Unref {
    void operator()(xkb_context* c) const { xkb_context_unref(c); }
    void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};
using Context = std::unique_ptr<xkb_context, Unref>;
using Keymap = std::unique_ptr<xkb_keymap, Unref>;
using State = std::unique_ptr<xkb_state, Unref>;

// The X server keeps the group (layout) in bits 13 and 14 of a key's state,
// beside the eight real modifiers, which xkbcommon numbers the same way.
constexpr uint32_t RealModifiers = 0xff;
uint32_t groupOf(uint32_t state)
{
    return (state >> 13) & 3;
}

// The first symbol a key gives in a layout with the modifiers held.
xkb_keysym_t symbolOf(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout, uint32_t modifiers)
{
    const State state(xkb_state_new(keymap));
    if (!state)
        return XKB_KEY_NoSymbol;
    xkb_state_update_mask(state.get(), modifiers & RealModifiers, 0, 0, 0, 0, layout);
    const xkb_level_index_t level = xkb_state_key_get_level(state.get(), key, layout);
    const xkb_keysym_t* symbols = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &symbols) < 1)
        return XKB_KEY_NoSymbol;
    return symbols[0];
}

// A Latin layout gives a Latin letter on the key left of the home row's
// middle, where QWERTY has A, AZERTY Q and Dvorak A.
bool isLatinLayout(xkb_keymap* keymap, xkb_layout_index_t layout)
{
    const xkb_keycode_t key = xkb_keymap_key_by_name(keymap, "AC01");
    if (key == XKB_KEYCODE_INVALID)
        return false;
    const char32_t ch = xkb_keysym_to_utf32(symbolOf(keymap, key, layout, 0));
    return ch >= U'a' && ch <= U'z';
}

class Layouts {
public:
    static Layouts& instance()
    {
        static Layouts layouts;
        return layouts;
    }

    char32_t latin(uint32_t key, uint32_t modifiers, uint32_t typedSymbol)
    {
        if (!context_)
            return 0;
        if (!desktop_ || (x11_ && isStale(key, modifiers, typedSymbol)))
            desktop_ = desktopKeymap();
        xkb_keymap* keymap = desktop_.get();
        xkb_layout_index_t layout = 0;
        const xkb_layout_index_t layouts = keymap ? xkb_keymap_num_layouts(keymap) : 0;
        while (layout < layouts && !isLatinLayout(keymap, layout))
            ++layout;
        if (layout == layouts) {
            if (!us_) {
                const xkb_rule_names names{nullptr, nullptr, "us", nullptr, nullptr};
                us_.reset(xkb_keymap_new_from_names(context_.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
            }
            keymap = us_.get();
            layout = 0;
        }
        if (!keymap)
            return 0;
        const char32_t ch = xkb_keysym_to_utf32(symbolOf(keymap, key, layout, modifiers));
        return isLatinLetterOrDigit(ch) ? ch : 0;
    }

private:
    Layouts()
        : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
    {
        if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
            x11_ = x11->connection();
        if (x11_ && !xkb_x11_setup_xkb_extension(x11_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                                 XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                                 nullptr))
            x11_ = nullptr;
    }

    // On X11 the server's own keymap, layouts in the desktop's order; on
    // other platforms the configuration the environment names
    // (XKB_DEFAULT_LAYOUT and its kin), or the system's default.
    Keymap desktopKeymap() const
    {
        if (x11_) {
            const int32_t device = xkb_x11_get_core_keyboard_device_id(x11_);
            if (device >= 0)
                return Keymap(xkb_x11_keymap_new_from_device(context_.get(), x11_, device,
                                                             XKB_KEYMAP_COMPILE_NO_FLAGS));
        }
        return Keymap(xkb_keymap_new_from_names(context_.get(), nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS));
    }

    // The desktop may change its layouts while the game runs: a key whose
    // symbol the keymap held here does not explain means a new keymap.
    // Asked once for each such key, so an unexplained one costs nothing after.
    bool isStale(uint32_t key, uint32_t modifiers, uint32_t typedSymbol)
    {
        if (typedSymbol == 0)
            return false;
        const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(desktop_.get(), key);
        const xkb_layout_index_t layout = layouts ? groupOf(modifiers) % layouts : 0;
        if (symbolOf(desktop_.get(), key, layout, modifiers) == typedSymbol)
            return false;
        return unexplained_.insert({key, typedSymbol}).second;
    }

    Context context_;
    xcb_connection_t* x11_ = nullptr;
    Keymap desktop_;
    Keymap us_;
    std::set<std::pair<uint32_t, uint32_t>> unexplained_;
};

} // namespace

char32_t latinKey(const QKeyEvent& event, char32_t typed)
{
    // Synthetic events (tests, input methods) carry no key to look up.
    if (isLatinLetterOrDigit(typed) || event.nativeScanCode() == 0)
        return typed;
    const char32_t latin =
        Layouts::instance().latin(event.nativeScanCode(), event.nativeModifiers(), event.nativeVirtualKey());
    return latin ? latin : typed;
}

} // namespace tk
