#include "platform/base/Log.h"
#include "platform/base/String.h"
#include "platform/gdi/detail/FontResolver.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>
#include <map>
#include <string>

// Fontconfig stores its caches behind offset-encoded pointers, which the leak checker of
// sanitizer builds cannot follow; they live until exit by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace platform::detail {
namespace {

constexpr const char* kDefaultFace = "MS Shell Dlg";

PangoFontMap* CreateFontMap() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  std::string conf = std::string(RODEMIR_RES_DIR) + "/fonts/fonts.conf";
  if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(conf.c_str()), FcFalse))
    PlatformLog("gdi", "font aliases not loaded from %s", conf.c_str());
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!map) map = pango_cairo_font_map_new();
  if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  FcConfigDestroy(config);  // the font map holds its own reference
  return map;
}

std::string FaceOf(const LOGFONTW& font) {
  std::wstring face(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE));
  return face.empty() ? std::string(kDefaultFace) : CString(face).ToUtf8();
}

struct FaceKey {
  std::string family;
  int weight;
  bool italic;
};

FaceKey FaceKeyOf(const LOGFONTW& font) {
  return {FaceOf(font), font.lfWeight > 0 ? static_cast<int>(font.lfWeight) : FW_NORMAL, font.lfItalic != 0};
}

FontDescriptionPtr Describe(const FaceKey& face, double em) {
  FontDescriptionPtr desc(pango_font_description_new());
  pango_font_description_set_family(desc.get(), face.family.c_str());
  pango_font_description_set_weight(desc.get(), static_cast<PangoWeight>(face.weight));
  pango_font_description_set_style(desc.get(), face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(desc.get(), em * PANGO_SCALE);
  return desc;
}

// Ascent and descent per em of the first face the family resolves to: the face whose
// line the font keeps, whichever faces fill in missing characters.
struct FaceRatios {
  double ascent = 1.0;
  double descent = 0.0;
};

FaceRatios RatiosOf(const FaceKey& face) {
  static std::map<std::string, FaceRatios> cache;
  std::string key = face.family + "/" + std::to_string(face.weight) + (face.italic ? "i" : "");
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  constexpr int kProbeEm = 256;
  FaceRatios ratios;
  auto loaded = GObjectRef<PangoFont>::Adopt(pango_context_load_font(TextContext(), Describe(face, kProbeEm).get()));
  FontMetricsRef metrics = FontMetricsRef::Adopt(loaded ? pango_font_get_metrics(loaded.get(), nullptr) : nullptr);
  if (metrics && pango_font_metrics_get_ascent(metrics.get()) > 0) {
    ratios.ascent = pango_font_metrics_get_ascent(metrics.get()) / double(kProbeEm * PANGO_SCALE);
    ratios.descent = pango_font_metrics_get_descent(metrics.get()) / double(kProbeEm * PANGO_SCALE);
  } else {
    PlatformLog("gdi", "no metrics for the face %s", face.family.c_str());
  }
  cache[key] = ratios;
  return ratios;
}

// The cell height a font asks for: a positive height is the cell, 0 the default cell.
constexpr int kDefaultCell = 16;
int CellOf(const LOGFONTW& font) { return font.lfHeight > 0 ? font.lfHeight : kDefaultCell; }

double EmOf(const LOGFONTW& font, const FaceRatios& ratios) {
  if (font.lfHeight < 0) return -static_cast<double>(font.lfHeight);
  return CellOf(font) / (ratios.ascent + ratios.descent);
}

}  // namespace

std::mutex& TextLock() {
  static std::mutex m;
  return m;
}

PangoContext* TextContext() {
  static PangoContext* context = [] {
    static GObjectRef<PangoFontMap> map = GObjectRef<PangoFontMap>::Adopt(CreateFontMap());
    PangoContext* c = pango_font_map_create_context(map.get());
    FontOptionsPtr options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(c, options.get());
    return c;
  }();
  return context;
}

FontDescriptionPtr DescribeFont(const LOGFONTW& font) {
  FaceKey face = FaceKeyOf(font);
  return Describe(face, EmOf(font, RatiosOf(face)));
}

// Whole pixels as the text metrics of a font give them: a cell height asked for is kept,
// split between ascent and descent; an em height gets each rounded on its own.
LineMetrics LineMetricsOf(const LOGFONTW& font) {
  FaceRatios ratios = RatiosOf(FaceKeyOf(font));
  LineMetrics line;
  if (font.lfHeight < 0) {
    double em = EmOf(font, ratios);
    line.ascent = static_cast<int>(std::lround(em * ratios.ascent));
    line.descent = static_cast<int>(std::lround(em * ratios.descent));
  } else {
    int cell = CellOf(font);
    line.ascent = static_cast<int>(std::lround(cell * ratios.ascent / (ratios.ascent + ratios.descent)));
    line.descent = cell - line.ascent;
  }
  return line;
}

}  // namespace platform::detail
