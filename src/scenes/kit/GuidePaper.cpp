/*
 * Builds the guide's receipt with its tail, dashes, barcode and name tag. All of them hang from
 * the paper and move with it.
 */
#include "scenes/kit/GuidePaper.h"

#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"

namespace trunvale {

Object& addGuidePaper(Object& screen) {
    Object& paper = addImage(screen, "paper", "ui/kit/receipt_wide", {{335, 75}, {1170, 540}}).object();
    // The box needs no size, since a sprite shows its picture at the picture's own.
    addBox(paper, "tail", {{6, 10}, {}, anchor::left})
        .add<Sprite>(&screen.world().assets().picture("ui/kit/receipt_tail"));
    addImage(paper, "dashes", "ui/kit/dashes", {{0, -140}, {1050, 4}}, Image::Fit::Stretch);
    addImage(paper, "barcode", "ui/kit/barcode", {{-425, -178}, {200, 32}});

    Object& tag = addImage(paper, "nameTag", "ui/kit/price_tag", {{-320, 272}, {420, 104}}).object();
    tag.setLocalRotation({0, 0, 3});
    addLabel(tag, "guideName", print(50), {{22, 4}, {320, 64}}, "Pelbo Onion");
    return paper;
}

}  // namespace trunvale
