#include "geometry/GeometrySummary.h"

#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/ReferenceGeometry.h"

GeometrySummary summarizeGeometry(const FormDocument& doc)
{
    GeometrySummary s;
    s.ok = checkReferenceGeometry(doc);
    if (!s.ok)
        return s;
    // The check passing guarantees the map.
    const std::optional<PixelMmMap> map = PixelMmMap::of(ReferenceGeometry::of(doc));
    if (!map) {
        s.ok = false;
        return s;
    }
    s.sx = map->sx();
    s.sy = map->sy();
    s.x0 = map->paperOriginX();
    s.y0 = map->paperOriginY();
    return s;
}

nlohmann::ordered_json geometryJson(const GeometrySummary& s)
{
    nlohmann::ordered_json j;
    j["ok"] = s.ok;
    if (s.ok && s.sx && s.sy && s.x0 && s.y0) {
        j["mm_per_pixel"] = {*s.sx, *s.sy};
        j["paper_origin"] = {*s.x0, *s.y0};
    } else {
        j["mm_per_pixel"] = nullptr;
        j["paper_origin"] = nullptr;
    }
    return j;
}
