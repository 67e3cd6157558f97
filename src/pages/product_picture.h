#pragma once

#include "catalogue/entries.h"
#include "scene/clip.h"
#include "scene/picture.h"

namespace corvane {

// Where a tab shows the product, in the page's units.
struct PicturePlace {
    // A tinted frame that holds the backdrop: the picture, faint, enlarged and cropped.
    QRectF frame;
    // The product at full strength, in front of it. Empty where words or a spin take that room.
    QRectF product;

    // The product filling its frame.
    static PicturePlace portrait(const QRectF& frame);
    // The frame of a spin, or of a list that is written over the backdrop.
    static PicturePlace backdrop(const QRectF& frame) { return {.frame = frame}; }
    // For a tab that has pictures of its own: out of sight behind their panel.
    static PicturePlace behindPanel() { return backdrop({500, 280, 200, 200}); }
};

// The product before its own backdrop. Every tab gives the named picture an opacity: a faint one makes it the
// backdrop, a full one makes it the product, and none hides the whole frame.
class ProductPicture : public Clip {
public:
    ProductPicture(const Entry& entry, const QString& pictureName);

    void show(const PicturePlace& place, double opacity);

private:
    void poseAsBackdrop(Picture& picture, const QRectF& frame) const;
    void poseAsProduct(Picture& picture, const QRectF& box) const;

    const Entry& m_entry;
    Node& m_frame;
    // From back to front. The outer two play whichever part the named picture leaves.
    Picture& m_backdrop;
    Clip& m_named;
    Picture& m_namedArtwork;
    Picture& m_product;
};

} // namespace corvane
