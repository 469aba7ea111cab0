/*
 * Looks the requested key up in a table that gives each support picture its visible parts and its
 * movement. It first hides all the parts, then shows those of the matching row and passes the
 * movement to the animator.
 */
#include "run/ImatgeSoportController.h"

#include <array>

#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"

namespace trunvale {
namespace {

// These are the values of the animator's "numAnimacioInt", so they must agree with its clips.
enum Movement { PressedButton = 1, Steering, ChangingSides, Drawing };

struct SupportPicture {
    std::string_view key;
    Movement movement;
    // Rows with fewer than three names leave the rest empty, and those are skipped when the parts
    // are shown.
    std::array<std::string_view, 3> parts;
};

constexpr SupportPicture pictures[] = {
    {"botoTurbo", PressedButton, {"botoTurbo"}},
    {"keepPressing", PressedButton, {"botoKeepPressing"}},
    {"botoAmagarse", PressedButton, {"botoAmagarse"}},
    {"botoSindria", PressedButton, {"botoSindria"}},
    {"botoTomates", PressedButton, {"botoTomates"}},
    {"botoSabatilla", PressedButton, {"botoSabatilla"}},
    {"mobilDit", Steering, {"mobilFora", "fletxa", "dit"}},
    {"mirror", ChangingSides, {"mobilFora", "botoTurbo", "fletxa"}},
    {"dibuix_atacGiratori", Drawing, {"dibuix_atacGiratori"}},
    {"dibuix_dinsCarro", Drawing, {"dibuix_dinsCarro"}},
    {"dibuix_sindria", Drawing, {"dibuix_sindria"}},
    {"dibuix_tomates", Drawing, {"dibuix_tomates"}},
};

}  // namespace

void ImatgeSoportController::ActualitzarImatgeSoport(std::string_view nomEstat) const {
    const Object& imatgeSoport = object().child("imatgeSoport");
    // Pictures share parts: "fletxa" belongs to both "mobilDit" and "mirror". Clearing everything
    // first keeps "dit" from staying on when "mirror" follows "mobilDit".
    for (const auto& part : imatgeSoport.children()) part->setActive(false);

    for (const SupportPicture& picture : pictures) {
        if (picture.key != nomEstat) continue;
        for (const std::string_view part : picture.parts) {
            if (!part.empty()) imatgeSoport.child(part).setActive(true);
        }
        object().get<Animator>().setInteger("numAnimacioInt", picture.movement);
    }
}

}  // namespace trunvale
