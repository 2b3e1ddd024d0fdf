#pragma once

#include "common/script.h"
#include "platform/render/mesh_renderer.h"

namespace daycycle {

/// Lets a group of objects bring its own light maps, which are added to the scene's as the group comes into being.
class TemplateLightmapData : public ScriptComponent {
public:
    struct RendererInfo {
        Ref<MeshRenderer> renderer;
        int lightmapIndex = 0;  ///< into m_Lightmaps
        Vec4 lightmapOffsetScale{1, 1, 0, 0};
    };

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<Texture> m_Lightmaps;

    void onCreate() override;
    /// A renderer that has gone is passed over.
    static void ApplyRendererInfo(std::span<const RendererInfo> infos, int lightmapOffsetIndex);
};

}  // namespace daycycle
