/*
 * Reduces a document's reference geometry to scales and paper origin, and writes them as JSON. The
 * silent check decides first, so a geometry that would only raise a warning also yields no
 * numbers.
 */
#include "geometry/GeometrySummary.h"

#include "document/FormDocument.h"
#include "document/FormInfoKeys.h"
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
        // Keeps `ok` and the numbers in agreement: true only when all four are set.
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
    j[FormInfoKeys::kGeometryOk] = s.ok;
    // Each optional is tested because it is dereferenced below.
    if (s.ok && s.sx && s.sy && s.x0 && s.y0) {
        j[FormInfoKeys::kMmPerPixel] = {*s.sx, *s.sy};
        j[FormInfoKeys::kPaperOrigin] = {*s.x0, *s.y0};
    } else {
        // Written as null, not left out, so that a reader finds the same keys in either case.
        j[FormInfoKeys::kMmPerPixel] = nullptr;
        j[FormInfoKeys::kPaperOrigin] = nullptr;
    }
    return j;
}
