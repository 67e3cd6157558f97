#include "filter/feature_filter.h"

namespace corvane {

namespace {

QString givenOr(const QString& given, const QString& formed)
{
    return given.isEmpty() ? formed : given;
}

} // namespace

FeatureFilter::FeatureFilter(SharedState& state)
    : m_state(state)
{
}

void FeatureFilter::placeBars(Clip& root)
{
    clp_ico_select_cam = root.addNamed<IconBar>("clp_ico_select_cam", m_state, Kind::Camera);
    clp_ico_select_rec = root.addNamed<IconBar>("clp_ico_select_rec", m_state, Kind::Recorder);
    showBar(Kind::Camera);
}

void FeatureFilter::startUp()
{
    m_state.fct = {};
    clp_ico_select_cam->explanation().setVisible(false);
    for (IconBar* bar : {clp_ico_select_cam.get(), clp_ico_select_rec.get()}) {
        bar->reset();
        wire(*bar);
    }
}

void FeatureFilter::hideBars()
{
    clp_ico_select_rec->setVisible(false);
    clp_ico_select_cam->setVisible(false);
}

void FeatureFilter::setOverPage(bool overPage)
{
    clp_ico_select_cam->setOverPage(overPage);
    clp_ico_select_rec->setOverPage(overPage);
}

void FeatureFilter::reset_null()
{
    if (familyInfo(clip_selection->family()).kind == Kind::Camera)
        clip_selection->affiche_select_cam();
    else
        clip_selection->cache_select_cam();

    for (const auto& slot : clip_selection->liveSlots()) {
        if (isDimmed(slot.tile.entry(), m_state.fct))
            slot.tile.dim();
        else
            slot.tile.restore();
    }
}

void FeatureFilter::followLanguage()
{
    clp_ico_select_cam->followLanguage();
    clp_ico_select_rec->followLanguage();
}

void FeatureFilter::showBar(Kind kind)
{
    clp_ico_select_cam->setVisible(kind == Kind::Camera);
    clp_ico_select_rec->setVisible(kind == Kind::Recorder);
}

void FeatureFilter::offerCameraIcons(Family family)
{
    if (familyInfo(family).kind == Kind::Camera)
        clp_ico_select_cam->offer(family, m_state.fct);
}

void FeatureFilter::wire(IconBar& bar)
{
    for (const IconBar::Pair& pair : bar.pairs()) {
        const QString stem = (bar.productKind() == Kind::Camera ? "" : "rec") + pair.icon.key;
        pair.plain.on(Event::Tap, givenOr(pair.icon.onHandler, "click_" + stem),
                      [this, &bar, &pair] { press(bar, pair); });
        pair.twin.on(Event::Tap, givenOr(pair.icon.offHandler, "Click_" + stem + "_on"),
                     [this, &bar, &pair] { release(bar, pair); });
    }
}

void FeatureFilter::press(IconBar& bar, const IconBar::Pair& pair)
{
    const Icon& icon = pair.icon;
    const QString caption =
        (bar.productKind() == Kind::Camera ? "icoc_" : "icor_") + givenOr(icon.textKey, icon.key);
    bar.explanation().setVisible(true);
    pair.showFace(true);
    m_state.fct.set(icon.feature, true);
    if (icon.megapixels != 0)
        m_state.res4ou5 = icon.megapixels;
    bar.explain("captions." + caption);
    dimTilesLacking(icon.feature);

    const Family family = clip_selection->family();
    if (icon.leadsTo && family != *icon.leadsTo && familyInfo(family).kind == Kind::Camera)
        clip_selection->switchTo(*icon.leadsTo);
}

void FeatureFilter::release(IconBar& bar, const IconBar::Pair& pair)
{
    pair.showFace(false);
    m_state.fct.set(pair.icon.feature, false);
    bar.explain({});
    reset_null();
}

void FeatureFilter::dimTilesLacking(Feature feature)
{
    // A tile that is still being restored is taken too, or it would settle as if it had the feature.
    for (const auto& slot : clip_selection->liveSlots()) {
        if (isDimmed(slot.tile.entry(), {feature}) && !slot.tile.isDimming())
            slot.tile.dim();
    }
}

} // namespace corvane
