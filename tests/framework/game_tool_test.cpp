/*
 * Checks helpers that turn times, vectors and colours into text and parse such text again, switch
 * a material between rendering modes, build layer masks and work out the angles shown for a
 * transform. Most tests walk a table of inputs and expected results, and texts are compared
 * character by character. Input that cannot be parsed is checked twice where a log line is due:
 * for the fallback value and for the message in the debug history. The angle test is the one that
 * needs the engine fixture, because it builds a parent and child in a scene.
 */
#include "framework/utilities/game_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utilities/layer_enum.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "support/engine_fixture.h"

using Platform::Color;
using Platform::Debug;
using Platform::Vector3;

TEST(GameToolText, TimeTexts) {
    // The actual text is computed while the table is built, so label is what identifies a failing
    // row.
    struct Case {
        const char* label;
        std::string actual;
        const char* expected;
    };
    // Fractions are cut, not rounded: 3725.9 is 3600 + 2 * 60 + 5.9 and shows 5 seconds. Hours run
    // past a day, as 90061 = 25 * 3600 + 61 gives 25. Inputs such as 65.5 and 7.125 are exact in
    // binary, so their decimals carry no rounding noise. Zero trimming stops at the decimal point:
    // 65.500 becomes 65.5, but 600 seconds stay "10:00".
    const Case cases[] = {
        {"hours minutes seconds", GameTool::TimeToString(3725.9f), "01时02分05秒"},
        {"hours beyond a day", GameTool::TimeToString(90061.0f), "25时01分01秒"},
        {"HMS truncates", GameTool::TimeToStringHMS(59.99f), "00:00:59"},
        {"HMS", GameTool::TimeToStringHMS(3725.0f), "01:02:05"},
        {"MS minutes unbounded", GameTool::TimeToMS(3600.0f), "60分00秒"},
        {"MS", GameTool::TimeToMS(61.7f), "01分01秒"},
        {"MCSSS", GameTool::TimeToMCSSS(65.5f), "01:05.500"},
        {"MCSSS small", GameTool::TimeToMCSSS(7.125f), "00:07.125"},
        {"throw zero half", GameTool::TimeToStringThrowZero(65.5f), "01:05.5"},
        {"throw zero quarter", GameTool::TimeToStringThrowZero(61.25f), "01:01.25"},
        {"throw zero whole minute", GameTool::TimeToStringThrowZero(60.0f), "01:00"},
        {"throw zero nothing", GameTool::TimeToStringThrowZero(0.0f), "00:00"},
        {"throw zero keeps inner zeros", GameTool::TimeToStringThrowZero(600.0f), "10:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.label;
}

TEST(GameToolText, VectorAndColourTexts) {
    EXPECT_EQ(GameTool::Vector3ToString(Vector3(1.0f, 2.5f, -3.0f)), "1:2.5:-3");
    // Very small values switch to exponent form, while 1234567 is still written out in full.
    EXPECT_EQ(GameTool::Vector3ToString(Vector3(0.1f, 1e-5f, 1234567.0f), ','), "0.1,1E-05,1234567");
    // One third is cut to seven digits, and negative zero prints without its sign.
    EXPECT_EQ(GameTool::Vector3ToString(1.0f / 3.0f, 0.0f, -0.0f), "0.3333333:0:0");
    EXPECT_EQ(GameTool::ColorToString(Color(1.0f, 0.5f, 0.25f, 1.0f)), "1:0.5:0.25:1");
    EXPECT_EQ(GameTool::ColorToString(Color(0.2f, 0.4f, 0.6f, 0.8f), ';'), "0.2;0.4;0.6;0.8");
}

TEST(GameToolText, StringToVector3) {
    struct Case {
        const char* text;
        char mark;
        Vector3 expected;
    };
    const Case cases[] = {
        {"1:2.5:-3", ':', {1.0f, 2.5f, -3.0f}},
        {"1:2", ':', Vector3::zero},          // too few parts
        {"", ':', Vector3::zero},
        {"1:2:3:4", ':', {1.0f, 2.0f, 3.0f}},  // extra parts ignored
        {"1;2;3", ';', {1.0f, 2.0f, 3.0f}},
        {"1:2:3", ';', Vector3::zero},         // other mark: one part
        {" 4 : 5 : 6 ", ':', {4.0f, 5.0f, 6.0f}},
        {"1E-05:0.1:1234567", ':', {1e-5f, 0.1f, 1234567.0f}},
    };
    for (const auto& c : cases) {
        const Vector3 v = GameTool::StringToVector3(c.text, c.mark);
        // The components are compared with plain float equality, so no tolerance can hide a
        // parsing error.
        EXPECT_TRUE(v.x == c.expected.x && v.y == c.expected.y && v.z == c.expected.z) << c.text;
    }
    // Stored text written by Vector3ToString reads back exactly.
    const Vector3 stored(123.4567f, -0.001f, 98765.43f);
    // These values need up to seven digits; a shorter text form would lose bits and fail the exact
    // checks below.
    const Vector3 back = GameTool::StringToVector3(GameTool::Vector3ToString(stored));
    EXPECT_EQ(back.x, stored.x);
    EXPECT_EQ(back.y, stored.y);
    EXPECT_EQ(back.z, stored.z);
}

TEST(GameToolText, BrokenVectorGivesZeroWithALogLine) {
    // Emptied first, so that the message found below must come from this call.
    Debug::ClearHistory();
    const Vector3 v = GameTool::StringToVector3("1:x:3");
    // One bad part discards the whole vector: the result is not (1, 0, 3).
    EXPECT_TRUE(v.x == 0.0f && v.y == 0.0f && v.z == 0.0f);
    EXPECT_TRUE(Debug::HistoryContains("\"x\" is not a number"));
}

TEST(GameToolText, StringToColor) {
    const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    // Alpha is required: three parts are too few and give back the fallback unchanged.
    Color c = GameTool::StringToColor("1:0:0", fallback);
    EXPECT_TRUE(c.r == fallback.r && c.g == fallback.g && c.b == fallback.b && c.a == fallback.a);
    c = GameTool::StringToColor("1:0:0:0.5", fallback);
    EXPECT_TRUE(c.r == 1.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.5f);
    c = GameTool::StringToColor("0.5;0.25;1;1", fallback, ';');
    EXPECT_TRUE(c.r == 0.5f && c.g == 0.25f && c.b == 1.0f && c.a == 1.0f);
    Debug::ClearHistory();
    c = GameTool::StringToColor("1:0:red:1", fallback);
    // The good parts are not kept either; red would be 1 instead of 0.1 if they were.
    EXPECT_TRUE(c.r == fallback.r && c.b == fallback.b);
    EXPECT_TRUE(Debug::HistoryContains("\"red\" is not a number"));
}

TEST(GameToolText, StringToStringArray) {
    using V = std::vector<std::string>;
    EXPECT_EQ(GameTool::StringToStringArray("a,,b"), (V{"a", "", "b"}));
    // Empty text gives no elements at all, whereas DesignTable::Split returns one empty string for
    // it.
    EXPECT_EQ(GameTool::StringToStringArray(""), V{});
    EXPECT_EQ(GameTool::StringToStringArray("a"), V{"a"});
    EXPECT_EQ(GameTool::StringToStringArray("a,"), (V{"a", ""}));
    EXPECT_EQ(GameTool::StringToStringArray(",a"), (V{"", "a"}));
    EXPECT_EQ(GameTool::StringToStringArray("1:2:3", ':'), (V{"1", "2", "3"}));
}

TEST(GameToolText, SaftyStringToFloat) {
    struct Case {
        const char* text;
        float expected;
    };
    // A percent sign divides by 100 once, however many follow: "50%%" is 0.5, and "1e2%" is 100 /
    // 100 = 1. A comma is read as a group separator here, although DesignTable::Int refuses
    // "1,000".
    const Case cases[] = {
        {"15%", 0.15f}, {"abc", 0.0f},     {"2.5", 2.5f},  {"%", 0.0f},   {"", 0.0f},
        {"50%%", 0.5f}, {"1,000", 1000.0f}, {" 7 ", 7.0f}, {"1e2%", 1.0f}, {"-20%", -0.2f},
        {"12a%", 0.0f}, {".5", 0.5f},
    };
    for (const auto& c : cases) EXPECT_EQ(GameTool::SaftyStringToFloat(c.text), c.expected) << c.text;
}

TEST(GameToolText, ColourTagAndPlaneDistance) {
    EXPECT_EQ(GameTool::StringSetColor("hi", Color(1.0f, 0.0f, 16.0f / 255.0f)), "<color=#FF0010>hi</color>");
    // Channels are clamped to 0..1 before the conversion, so 2 gives FF and -1 gives 00; 171 is
    // hex AB. Alpha does not appear in the tag.
    EXPECT_EQ(GameTool::StringSetColor("司机", Color(2.0f, -1.0f, 171.0f / 255.0f, 0.0f)),
              "<color=#FF00AB>司机</color>");
    // The height difference of 205 is ignored, leaving sqrt(3 * 3 + 4 * 4) = 5.
    EXPECT_FLOAT_EQ(GameTool::GetYPlaneDistance(Vector3(0, 5, 0), Vector3(3, -200, 4)), 5.0f);
}

TEST(GameToolMaterial, RenderingModes) {
    struct Case {
        GameTool::RenderingMode mode;
        int src, dst, zWrite;
        bool alphaTest, alphaBlend, premultiply;
        int queue;
    };
    using M = GameTool::RenderingMode;
    const Case cases[] = {
        {M::Opaque, 1, 0, 1, false, false, false, -1},
        {M::Cutout, 1, 0, 1, true, false, false, 2450},
        {M::Fade, 5, 10, 0, false, true, false, 3000},
        {M::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    for (const auto& c : cases) {
        // Start from the state another mode left, so every switch is checked.
        for (const auto& before : cases) {
            // A new material for each of the 16 pairs, so that just the one earlier mode can leave
            // traces; a mode set twice is covered too.
            Platform::Material m("Paint");
            GameTool::SetMaterialRenderingMode(&m, before.mode);
            GameTool::SetMaterialRenderingMode(&m, c.mode);
            // Printed when a check fails; the earlier mode is not part of the message.
            const int mode = static_cast<int>(c.mode);
            EXPECT_EQ(m.GetInt("_SrcBlend"), c.src) << mode;
            EXPECT_EQ(m.GetInt("_DstBlend"), c.dst) << mode;
            EXPECT_EQ(m.GetInt("_ZWrite"), c.zWrite) << mode;
            // At most one of the three keywords is on in any mode, so each switch must also turn
            // off the one left by the earlier mode.
            EXPECT_EQ(m.IsKeywordEnabled("_ALPHATEST_ON"), c.alphaTest) << mode;
            EXPECT_EQ(m.IsKeywordEnabled("_ALPHABLEND_ON"), c.alphaBlend) << mode;
            EXPECT_EQ(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply) << mode;
            EXPECT_EQ(m.renderQueue, c.queue) << mode;
        }
    }
    GameTool::SetMaterialRenderingMode(nullptr, M::Fade);  // ignored
}

TEST(GameToolLayers, BitsAndMasks) {
    using L = LayerEnum::ELayer;
    // Road is layer 10 and TrafficCar layer 15, so the mask is 1024 + 32768 = 33792.
    EXPECT_EQ(LayerEnum::Bits({L::Road, L::TrafficCar}), (1 << 10) | (1 << 15));
    EXPECT_EQ(LayerEnum::Bit(L::Decal), 1 << 26);
    EXPECT_EQ(LayerEnum::Bit(L::Default), 1);
    EXPECT_EQ(LayerEnum::Bits({}), 0);
    // 33 mod 32 is 1, and 1 << 1 is 2.
    EXPECT_EQ(LayerEnum::Bit(static_cast<L>(33)), 2);  // layer mod 32
}

class GameToolEulers : public TestSupport::EngineTest {};

TEST_F(GameToolEulers, InspectorAngles) {
    struct Case {
        Vector3 local;
        Vector3 shown;
    };
    // Angles past 180 are shown less 360: 300 becomes -60 and 200 becomes -160. When the roll
    // turns the object upside down, the pitch is shown as 180 less its value: 10 becomes 170 and
    // 45 becomes 135.
    const Case cases[] = {
        {{300.0f, 200.0f, 10.0f}, {-60.0f, -160.0f, 10.0f}},  // signed pitch, yaw past 180
        {{10.0f, 30.0f, 170.0f}, {170.0f, 30.0f, 170.0f}},    // upside down: pitch folded
        {{350.0f, 90.0f, 0.0f}, {-10.0f, 90.0f, 0.0f}},
        {{20.4f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}},           // whole degrees
        {{45.0f, 270.0f, 200.0f}, {135.0f, -90.0f, -160.0f}},  // upside down by roll
    };
    auto* parent = Platform::GameObject::Create("Parent");
    parent->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 180.0f));  // the parent's turn does not count
    auto* child = Platform::GameObject::Create("Child", parent->transform());
    auto* root = Platform::GameObject::Create("Root");
    for (const auto& c : cases) {
        // The child hangs under a parent rolled by 180 degrees and the root does not; equal
        // results prove that local angles are used.
        for (auto* go : {child, root}) {
            go->transform()->SetLocalEulerAngles(c.local);
            const Vector3 shown = GameTool::GetInpectorEulers(go->transform());
            EXPECT_TRUE(shown.x == c.shown.x && shown.y == c.shown.y && shown.z == c.shown.z)
                << go->name() << " " << c.local.ToString() << " -> " << shown.ToString();
        }
    }
    // A null transform is accepted and gives zero angles.
    const Vector3 none = GameTool::GetInpectorEulers(nullptr);
    EXPECT_TRUE(none.x == 0.0f && none.y == 0.0f && none.z == 0.0f);
}
