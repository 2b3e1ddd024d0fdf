/*
 * Builds the two templates that noise makers copy, a bare marker and a noise source with its own
 * zone, and turns objects into zones that hold her and the marker.
 */
#include "scenes/antagonist/noises.h"

namespace scenes {

using namespace antagonist;

NoiseParts buildNoises(Scene& scene, SceneObject& vorma) {
    NoiseParts noises;
    noises.vorma = vorma;
    noises.marker = scene.makeTemplate(std::string(markerTemplateName),
                                       [](SceneObject& marker) { marker.setTag(tags::noiseMarker); });
    // The lambda copies `noises` as it stands here, so `vorma` and `marker` must be set first. The
    // copy's own `source` is still empty, which does no harm because addNoiseZone does not read
    // it.
    noises.source = scene.makeTemplate("NoiseSource", [noises](SceneObject& source) {
        source.setTag(tags::noiseMarker);
        addNoiseZone(source, noises, Vec3(7));
        source.add<destroyTempNav>();
    });
    return noises;
}

VormaHear& addNoiseZone(SceneObject& object, const NoiseParts& noises, Vec3 size) {
    object.setLayer(layers::meetsPlayerOnly);
    object.add<BoxCollider>(size).setTrigger();
    auto& zone = object.add<VormaHear>();
    zone.Vorma = noises.vorma;
    zone.spawnObject = noises.marker;
    return zone;
}

}  // namespace scenes
