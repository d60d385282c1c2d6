// Font lookup: the data folders first, fontconfig with the zh-tw language for the rest. Family names
// are not passed to fontconfig: a Latin-only "Arial" substitute would show boxes for Chinese text.
#include "engine/render/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* kTraditionalChinese = "zh-tw";

std::string lowercase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::optional<FontFace> askFontconfig() {
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(kTraditionalChinese));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = FontFace{reinterpret_cast<const char*>(file), index};
        FcLangSet* languages = nullptr;
        if (FcPatternGetLangSet(match, FC_LANG, 0, &languages) != FcResultMatch ||
            FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(kTraditionalChinese)) == FcLangDifferentLang) {
            Log::warn("no Traditional Chinese font installed; text uses \"" + face->file + "\"");
        }
    }
    FcPatternDestroy(match);
    return face;
}

}  // namespace

bool FontResolver::isFontFile(const std::string& fontName) {
    std::string name = lowercase(fontName);
    auto endsWith = [&](const char* ext) { return name.size() > 4 && name.ends_with(ext); };
    return name.find('/') != std::string::npos || endsWith(".ttf") || endsWith(".ttc") || endsWith(".otf");
}

std::optional<FontFace> FontResolver::traditionalChineseFace() {
    static const std::optional<FontFace> face = [] {
        std::optional<FontFace> found = askFontconfig();
        if (!found) Log::warn("no font installed: labels stay empty");
        return found;
    }();
    return face;
}

std::optional<FontFace> FontResolver::resolve(const std::string& fontName) {
    if (isFontFile(fontName)) {
        FileUtils* files = FileUtils::getInstance();
        std::string file = files->fullPathForFilename(fontName);
        if (!file.empty() && files->isFileExist(file)) return FontFace{file, 0};
    }
    return traditionalChineseFace();
}

}  // namespace engine

// fontconfig 2.14 loses a few bytes once a process while it reads the system's "rejectfont" rule
// (70-no-bitmaps.conf). The library is built without frame pointers, so LeakSanitizer sees only its
// own frames and cannot tell that loading apart: memory fontconfig allocates is not leak-checked
// (this file frees every pattern it gets), everything else still is.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FARM_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(FARM_LEAK_CHECKED)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
