#include "geometry/GeometrySummary.h"

#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/ReferenceGeometry.h"

GeometrySummary summarizeGeometry(const FormDocument& doc)
{
    GeometrySummary s;
    s.ok = IsFormSizeOk(doc);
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
