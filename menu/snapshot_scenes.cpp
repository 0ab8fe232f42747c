/*
 * Registers three named snapshot scenes, each building a new menu window and grabbing its
 * rendering as an image.
 */
#include "scene.h"

#include "Form2.h"
#include "frmMenu3.h"
#include "frmMenu4.h"

namespace {

snapshot::Register title("Menu-frmMenu3", [] { return menu::frmMenu3().grab().toImage(); });
snapshot::Register topics("Menu-frmMenu4", [] { return menu::frmMenu4().grab().toImage(); });
snapshot::Register hints("Menu-Form2", [] { return menu::Form2().grab().toImage(); });

}  // namespace
