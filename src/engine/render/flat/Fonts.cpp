/*
 * Finds the installed font files through fontconfig, opens them with SDL_ttf, and measures and
 * draws single characters from them. Measuring and drawing choose the face in the same way, so a
 * letter's ink fits its measures. Measures are kept for each character and weight, while drawn
 * bitmaps are handed out and not kept. Two free functions convert between UTF-8 and whole
 * characters.
 */
#include "engine/render/flat/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <bit>
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Slot.h"

namespace engine {
namespace {

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

constexpr SDL_Color kInk{255, 255, 255, 255};
constexpr float kEmojiAdvance = 1.2f;

Face Open(FcConfig* config, const char* name) {
  const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy};
  // Listing returns only fonts that fit the whole pattern, where matching would offer a
  // substitute, so a missing font is noticed here.
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found{
      FcFontList(config, wanted.get(), nullptr), FcFontSetDestroy};
  FcChar8* file = nullptr;
  if (found && found->nfont > 0) FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
  // The path belongs to the font set, which must live until the file is open.
  Face face{file ? TTF_OpenFont(reinterpret_cast<const char*>(file), Fonts::kPixelsPerEm) : nullptr,
            TTF_CloseFont};
  if (!face)
    throw std::runtime_error(std::string("The font \"") + name + "\" is missing: run ./play to install it.");
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

// Control characters, the zero-width joiner and the emoji variation selector.
bool IsInvisible(char32_t character) {
  return character < U' ' || character == U'\u200D' || character == U'\uFE0F';
}

}  // namespace

struct Fonts::State {
  TTF_Font* FaceFor(char32_t character, Weight weight) const {
    const bool heavy = weight == Weight::Black;
    for (const Face* face : {heavy ? &black : &bold, heavy ? &cyrillicBlack : &cyrillicBold}) {
      if (TTF_GlyphIsProvided32(face->get(), character)) return face->get();
    }
    return nullptr;
  }

  // Declared before the faces, so the library starts before they open and quits only after they
  // are closed.
  Library library;
  Config config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
  Face black = Open(config.get(), "M PLUS 1:style=Black");
  Face bold = Open(config.get(), "M PLUS 1:style=Bold");
  Face cyrillicBlack = Open(config.get(), "Roboto:style=Black:slant=0");
  Face cyrillicBold = Open(config.get(), "Roboto:style=Bold:slant=0:width=100");
  Face emoji = Open(config.get(), "Noto Color Emoji");
  std::unordered_map<char32_t, Glyph> measured[2];
};

Fonts& Fonts::Current() { return Slot<Fonts>(); }
Fonts::Fonts() : _state(std::make_unique<State>()) {}
Fonts::~Fonts() = default;

const Glyph& Fonts::Measure(char32_t character, Weight weight) {
  // The map's elements stay put when it grows, so references returned earlier remain good.
  auto [entry, isNew] = _state->measured[static_cast<int>(weight)].try_emplace(character);
  Glyph& glyph = entry->second;
  // An invisible character keeps the default glyph: blank, with no advance.
  if (!isNew || IsInvisible(character)) return glyph;

  if (TTF_Font* face = _state->FaceFor(character, weight)) {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, &advance);
    // A space has an advance but no width of ink, which makes it blank. SDL_ttf answers in pixels:
    // an advance of 36 is half an em.
    glyph = {right > left ? Glyph::Kind::Letter : Glyph::Kind::Blank,
             static_cast<float>(advance) / kPixelsPerEm, Vec2{left, top} / float{kPixelsPerEm}};
  } else {
    const bool isEmoji = TTF_GlyphIsProvided32(_state->emoji.get(), character);
    glyph = {isEmoji ? Glyph::Kind::Emoji : Glyph::Kind::Missing, kEmojiAdvance};
  }
  return glyph;
}

Bitmap Fonts::DrawLetter(char32_t character, Weight weight) {
  TTF_Font* face = _state->FaceFor(character, weight);
  return face ? Bitmap::Take(TTF_RenderGlyph32_Blended(face, character, kInk)).Trimmed() : Bitmap{};
}

Bitmap Fonts::DrawEmoji(const std::string& emoji) {
  // When rendering fails the surface is null, and the result is an empty bitmap.
  return Bitmap::Take(TTF_RenderUTF8_Blended(_state->emoji.get(), emoji.c_str(), kInk)).Trimmed();
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    // No leading ones mark a character of one byte, a single one marks a continuation byte, and
    // more begin a longer character. The mask strips these marks and leaves the payload.
    const int leadingOnes = std::countl_one(byte);
    const char32_t bits = byte & (0x7F >> leadingOnes);
    if (leadingOnes != 1) {
      characters.push_back(bits);
    } else if (!characters.empty()) {
      // Each continuation byte adds six bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. One with
      // nothing before it is dropped.
      characters.back() = characters.back() << 6 | bits;
    }
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast to a byte below keeps the low eight bits, which hold one leading one more than
    // there are following bytes. U+20AC has two, so its lead is E0 | 2 = E2, followed by 82 and
    // AC.
    const unsigned lead = following == 0 ? 0 : 0xFF00u >> (following + 1);
    bytes.push_back(static_cast<char>(lead | character >> (6 * following)));
    for (int i = following - 1; i >= 0; --i)
      bytes.push_back(static_cast<char>(0x80 | (character >> (6 * i) & 0x3F)));
  }
  return bytes;
}

}  // namespace engine
