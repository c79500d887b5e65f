#pragma once
// BrookwayInterface: the publisher's remote interface record, read from a
// JSON object whose keys are the field names. A key missing from the text
// keeps the field's default; keys the record does not know are ignored; a
// value of the wrong kind (a text where a number belongs, a fraction or a
// number beyond int for a whole number) keeps the field's default too, with
// a log line.
//
// The review status market_reviwed_status decides most of what the record
// drives: 1 means released, 0 in review.
#include <string>

#include "publisher/service_config.h"

// Every field: kind, name, default. Texts that a server reply may leave out
// altogether (flurry_key, errMsg, the ctrl_bu_ ids) read as empty.
#define BROOKWAY_INTERFACE_FIELDS(X_INT, X_TEXT) \
    X_INT(ctrl_admob_banner_switch, 0) \
    X_INT(ctrl_fb_banner_switch, 0) \
    X_INT(ctrl_tencent_banner_switch, 0) \
    X_TEXT(ctrl_admob_banner_id, ServiceConfig::AdMobBannerID) \
    X_TEXT(tencent_app_key, "") \
    X_TEXT(ctrl_tencent_banner_id, "") \
    X_TEXT(ctrl_tencent_pop_id, "") \
    X_TEXT(ctrl_admob_pop_id, ServiceConfig::AdMobInterstitialID) \
    X_TEXT(ctrl_fb_banner_id, ServiceConfig::FacebookBannerID) \
    X_TEXT(ctrl_fb_pop_id, ServiceConfig::FacebookInterstitialID) \
    X_INT(ctrl_banner_switch, 0) \
    X_TEXT(ctrl_banner_iphone_id, ServiceConfig::MogoIDiPhone) \
    X_TEXT(ctrl_banner_ipad_id, ServiceConfig::MogoIDiPad) \
    X_TEXT(enginead_code, ServiceConfig::EngineAdsAppID) \
    X_TEXT(vungle_code, "") \
    X_INT(ctrl_pop_switch, 0) \
    X_INT(ctrl_admob_pop_switch, 0) \
    X_INT(ctrl_fb_pop_switch, 0) \
    X_INT(ctrl_enginead_pop_switch, 0) \
    X_INT(ctrl_mango_pop_switch, 0) \
    X_INT(ctrl_vungle_pop_switch, 0) \
    X_INT(ctrl_tencent_pop_switch, 0) \
    X_INT(ctrl_unsafe_admob_pop_switch, 0) \
    X_INT(ctrl_unsafe_fb_pop_switch, 0) \
    X_INT(ctrl_unsafe_enginead_pop_switch, 0) \
    X_INT(ctrl_unsafe_mango_pop_switch, 0) \
    X_INT(ctrl_unsafe_vungle_pop_switch, 0) \
    X_INT(ctrl_unsafe_tencent_pop_switch, 0) \
    X_INT(admob_pop_level, 0) \
    X_INT(tencent_pop_level, 0) \
    X_INT(mango_pop_level, 0) \
    X_INT(enginead_pop_level, 0) \
    X_INT(vungle_pop_level, 0) \
    X_INT(fb_pop_level, 0) \
    X_INT(left_pop_level, 0) \
    X_INT(ctrl_admob_pop_time, 0) \
    X_INT(ctrl_enginead_pop_time, 0) \
    X_INT(ctrl_fb_pop_time, 0) \
    X_INT(ctrl_mango_pop_time, 0) \
    X_INT(ctrl_vungle_pop_time, 0) \
    X_INT(ctrl_tencent_pop_time, 0) \
    X_INT(encouraged_ad_strategy, 0) \
    X_INT(encouraged_ad_strategy_enginead_switch, 0) \
    X_INT(encouraged_ad_strategy_vungle_switch, 0) \
    X_TEXT(umeng_code, ServiceConfig::UmengID) \
    X_TEXT(umeng_Channel, ServiceConfig::UmengChannel) \
    X_TEXT(flurry_key, "") \
    X_INT(market_reviwed_status, 0) \
    X_INT(comment_ctrl_switch, 0) \
    X_TEXT(comment_content, "") \
    X_TEXT(comment_btnok, "") \
    X_TEXT(comment_btncancel, "") \
    X_TEXT(comment_download_link, "") \
    X_INT(itunes_is_forced, 0) \
    X_INT(itunes_update_ctrl_switch, 0) \
    X_TEXT(itunes_update_content, "") \
    X_TEXT(itunes_update_btnok, "") \
    X_TEXT(itunes_update_btncancel, "") \
    X_TEXT(itunes_updated_url, "") \
    X_INT(ctrl_internal_01, 0) \
    X_INT(ctrl_internal_02, 0) \
    X_INT(ctrl_internal_03, 0) \
    X_INT(ctrl_internal_04, 0) \
    X_INT(ctrl_internal_05, 0) \
    X_INT(girl_start, 0) \
    X_INT(ctrl_unlock_img_switch, 0) \
    X_INT(ctrl_left_banner_switch, 0) \
    X_INT(ctrl_left_pop_switch, 0) \
    X_INT(ctrl_unsafe_left_pop_switch, 0) \
    X_TEXT(girl_img_url, "") \
    X_TEXT(ctrl_left_banner_id, "") \
    X_TEXT(ctrl_left_pop_id, "") \
    X_TEXT(ctrl_fixed_pop_id, "") \
    X_TEXT(ctrl_btn_img_url_01, "") \
    X_TEXT(ctrl_btn_img_url_02, "") \
    X_TEXT(ctrl_btn_img_url_03, "") \
    X_TEXT(ctrl_btn_img_url_04, "") \
    X_INT(loading_left_pop_switch, 0) \
    X_INT(loading_admob_pop_switch, 0) \
    X_INT(loading_mango_pop_switch, 0) \
    X_INT(loading_fb_pop_switch, 0) \
    X_INT(loading_tencent_pop_switch, 0) \
    X_INT(button_left_pop_switch, 0) \
    X_INT(button_enginead_pop_switch, 0) \
    X_INT(button_vungle_pop_switch, 0) \
    X_INT(weixin_pay, 0) \
    X_TEXT(MXWechatAPPID, "") \
    X_TEXT(MXWechatMCHID, "") \
    X_TEXT(MXWechatPartnerKey, "") \
    X_INT(ctrl_ad_percent, 300) \
    X_TEXT(errMsg, "") \
    X_TEXT(ctrl_bu_appid, "") \
    X_TEXT(ctrl_bu_banner_id, "") \
    X_TEXT(ctrl_bu_pop_id, "") \
    X_TEXT(ctrl_bu_splash_id, "") \
    X_TEXT(ctrl_bu_videoad_id, "") \
    X_TEXT(ctrl_bu_rewardad_id, "") \
    X_TEXT(ctrl_bu_nativead_id, "") \
    X_INT(ctrl_bu_nativead_switch, 0) \
    X_INT(ctrl_bu_banner_switch, 0) \
    X_INT(ctrl_bu_pop_switch, 0) \
    X_INT(ctrl_bu_splash_switch, 0) \
    X_INT(ctrl_bu_videoad_switch, 0) \
    X_INT(ctrl_unsafe_bu_pop_switch, 0) \
    X_INT(ctrl_unsafe_bu_splash_switch, 0) \
    X_INT(ctrl_unsafe_bu_videoad_switch, 0) \
    X_INT(ctrl_bu_pop_time, 0) \
    X_INT(ctrl_bu_splash_time, 0) \
    X_INT(ctrl_bu_videoad_time, 0) \
    X_INT(bu_pop_level, 0) \
    X_INT(bu_splash_level, 0) \
    X_INT(bu_videoad_level, 0) \
    X_INT(encouraged_ad_strategy_buad_switch, 0) \
    X_INT(loading_bu_pop_switch, 0) \
    X_INT(ctrl_areas_strategy, 0) \
    X_INT(subscription_switcher, 0)

class BrookwayInterface {
public:
#define BROOKWAY_INTERFACE_INT(name, value) int name = value;
#define BROOKWAY_INTERFACE_TEXT(name, value) std::string name = value;
    BROOKWAY_INTERFACE_FIELDS(BROOKWAY_INTERFACE_INT, BROOKWAY_INTERFACE_TEXT)
#undef BROOKWAY_INTERFACE_INT
#undef BROOKWAY_INTERFACE_TEXT

    // The record of a JSON text. Throws std::runtime_error (with the reason)
    // for a text that is not a JSON object; a field of the wrong kind keeps
    // its default (logged). An empty text is the caller's case (a default
    // record).
    static BrookwayInterface FromJson(const std::string& text);
    // The record as a JSON object with every field.
    std::string ToJson() const;
};
