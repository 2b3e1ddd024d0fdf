/*
 * Appends a group's own light maps to the global list and shifts the indices of its renderers to
 * match.
 */
#include "daycycle/light_maps.h"

#include "platform/render/graphics.h"

namespace daycycle {

void TemplateLightmapData::onCreate() {
    if (m_RendererInfo.empty()) return;
    std::vector<Texture>& lightMaps = app().graphics().lightMaps;
    // The size must be read before the insert below: with 4 maps already listed, local index 1
    // becomes 5.
    ApplyRendererInfo(m_RendererInfo, int(lightMaps.size()));
    lightMaps.insert(lightMaps.end(), m_Lightmaps.begin(), m_Lightmaps.end());
}

void TemplateLightmapData::ApplyRendererInfo(std::span<const RendererInfo> infos, int lightmapOffsetIndex) {
    for (const RendererInfo& info : infos) {
        if (!info.renderer) continue;
        info.renderer->lightMapIndex = info.lightmapIndex + lightmapOffsetIndex;
        info.renderer->lightMapScaleOffset = info.lightmapOffsetScale;
    }
}

}  // namespace daycycle
