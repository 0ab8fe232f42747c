/*
 * Registers the slitpattern snapshot under its program name.
 */
#include "scene.h"

#include "slitpattern/snapshot.h"

namespace {

snapshot::Register scene("slitpattern", slitpatternSnapshot);

}  // namespace
