/*
 * Checks the map, terrain, sky and night-light classes through a Host, as a script would call
 * them. The Views fixture forwards to the static methods by class name, and its tests run once for
 * each Entry, so both ways of calling must give the same values. Expected results are mostly fixed
 * numbers, compared exactly where no rounding is involved and with a tolerance elsewhere. The last
 * test takes the methods from the class descriptions and calls them with extreme arguments.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "host/host.h"
#include "world/map/catalogue.h"
#include "world/terrain.h"

namespace ithmoor::host {
namespace {

using testing::ElementsAre;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

class Views : public testing::TestWithParam<Entry> {
protected:
    Value maps(std::string_view method, const auto&... arguments) {
        return host_.call_static("IthmoorMaps", method, arguments...);
    }

    Value sky(std::string_view method, const auto&... arguments) {
        return host_.call_static("ShardSky", method, arguments...);
    }

    // Unwraps the result to a plain double, which the floating-point assertions need.
    double night(std::string_view method, const auto&... arguments) {
        const Value result = host_.call_static("NightClock", method, arguments...);
        return result.as<double>();
    }

    Host host_{{.entry = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(BothEntries, Views, testing::Values(Entry::Variant, Entry::Typed),
                         testing::PrintToStringParamName());

TEST(ViewClasses, DeclareTheirMethodsInOrder) {
    const Host host;
    const auto methods = [&](std::string_view name) { return host.class_info(name).method_signatures(); };
    // clang-format off
    EXPECT_THAT(methods("IthmoorMaps"), ElementsAre(
        "static load(id: String) -> Dictionary",
        "static solids(id: String) -> Array",
        "static parts(id: String, is_prop: bool, variant: int) -> Array",
        "static place_name(id: String, pt_br: bool) -> String"));
    EXPECT_THAT(methods("IthmoorTerrain"), ElementsAre(
        "const height(x: float, z: float) -> float",
        "const sample(x: float, z: float) -> Vector3",
        "const enabled() -> bool"));
    EXPECT_THAT(methods("ShardSky"), ElementsAre(
        "static sun(unix_ms: float) -> Vector2",
        "static moon(unix_ms: float) -> Dictionary",
        "static sun_times(unix_ms: float) -> Vector2",
        "static hour(unix_ms: float) -> float",
        "static date(unix_ms: float) -> Dictionary",
        "static unix_ms_at(year: int, month: int, day: int, hour: float) -> float",
        "static year_fraction(unix_ms: float) -> float",
        "static summerness(unix_ms: float) -> float",
        "static region_seed(name: String) -> int",
        "static weather(region_seed: int, unix_ms: float, shard_seed: int) -> Dictionary",
        "static forced_weather(kind: String, intensity: float) -> Dictionary"));
    EXPECT_THAT(methods("NightClock"), ElementsAre(
        "static hash01(a: int, b: int) -> float",
        "static lamp_stagger(x_cm: int, z_cm: int) -> float",
        "static lamp_phase(hour: float) -> float",
        "static lamp_on(hour: float, stagger: float) -> float",
        "static lamp_on_phase(phase: float, stagger: float) -> float",
        "static window_share(hour: float) -> float",
        "static shop_share(hour: float) -> float",
        "static night_factor(hour: float) -> float",
        "static window_threshold(unit: float, capacity: float) -> float",
        "static window_lit(share: float, threshold: float) -> float"));
    // clang-format on
}

TEST_P(Views, KingsfordIsFlatAndHasNoMarket) {
    const Value town = maps("load", "kingsford");
    // A town without a market or yards lacks these keys altogether, so a script has to test for
    // them before it reads them.
    EXPECT_THAT(town.keys(), ElementsAre("id", "terrain", "bounds", "spawn", "obstacles", "areas", "landmarks", "doors",
                                         "surfaces", "props", "floor_props", "floors", "stairs"));
    EXPECT_EQ(town["id"], "kingsford");
    EXPECT_EQ(town["obstacles"].size(), 520U);
    EXPECT_EQ(town["props"].size(), 2707U);
    EXPECT_EQ(Object(town["terrain"]).call("enabled"), false);
}

TEST_P(Views, BrindlecrossHasAMarketAndYards) {
    const Value town = maps("load", "brindlecross");
    EXPECT_THAT(town.keys(), ElementsAre("id", "terrain", "bounds", "spawn", "obstacles", "market", "yards", "areas",
                                         "landmarks", "doors", "surfaces", "props", "floor_props", "floors", "stairs"));
    EXPECT_EQ(town["props"].size() + town["floor_props"].size(), 1705U);
    EXPECT_EQ(town["market"][10], (Array{"planter_box", 1, -20.9, -3.6, 1.57, 1.5, 0.7}));
    EXPECT_THAT(town["market"][76][0].text(), testing::HasSubstr("fence")) << "the yards' pieces follow the market's";
    EXPECT_EQ(town["yards"].size(), 46U);
    EXPECT_EQ(town["yards"][6],
              (Dictionary{{"kit", "paddock"}, {"rect", Rect2{-67, -83, 30, 18}}, {"fence", 14}, {"gate", 2}}));
}

TEST_P(Views, ATerrainOutlivesItsDictionaryAndAgreesWithMovement) {
    // The dictionary is a temporary that dies at the end of this line, which leaves this object as
    // the only holder.
    const Object terrain(maps("load", "brindlecross")["terrain"]);
    EXPECT_EQ(terrain.reference_count(), 1);
    EXPECT_EQ(terrain.call("enabled"), true);

    const auto [height, slope_x, slope_z] =
        world::terrain::Terrain(world::map::by_id("brindlecross").value()).sample(-301.5, 247.25);
    // On flat ground the comparisons below would pass even if the terrain had lost its map, so the
    // point must lie on a slope or hill.
    ASSERT_NE(height, 0);
    EXPECT_EQ(terrain.call("height", -301.5, 247.25), height);
    // Unlike height, which keeps its double, a sample is a vector of floats, so the expected
    // values are narrowed in the same way.
    EXPECT_EQ(terrain.call("sample", -301.5, 247.25),
              (Vector3{static_cast<float>(height), static_cast<float>(slope_x), static_cast<float>(slope_z)}));

    // A terrain that a script creates itself has no map and stays flat.
    const Object flat = host_.create("IthmoorTerrain");
    EXPECT_EQ(flat.call("enabled"), false);
    EXPECT_EQ(flat.call("sample", -301.5, 247.25), Vector3{});
}

TEST_P(Views, SolidsLeaveNoObstacleOut) {
    const Value solids = maps("solids", "brindlecross");
    EXPECT_EQ(solids.size(), 4264U);
    EXPECT_THAT(solids[0].keys(), ElementsAre("rect", "kind", "stand"));
    // The height is taken as a float because 0.54f widened to double is not equal to 0.54, so a
    // double would match nothing.
    const auto count = [&](const char* kind, float stand) {
        return std::ranges::count_if(solids.as<Array>(), [&](const Value& solid) {
            return solid["kind"] == StringName{kind} && solid["stand"] == stand;
        });
    };
    EXPECT_EQ(count("Water", 0), 6);
    EXPECT_GT(count("Prop", 0.54f), 0) << "a bed's top, in single precision";
}

TEST_P(Views, PartsKeepDoublePrecisionAndClampTheirVariant) {
    const auto part = [](const char* shape, double x, double z, double w, double d) {
        return Dictionary{{"shape", StringName{shape}}, {"x", x}, {"z", z}, {"w", w}, {"d", d}};
    };
    // Numbers such as 0.05 change when they pass through a float, so these exact comparisons fail
    // if any step narrows them.
    EXPECT_EQ(maps("parts", "Forge", true, 0),
              (Array{part("Box", 0.05, 0.18, 2.05, 1.15), part("Box", 1.13, -0.08, 0.55, 0.85)}));
    EXPECT_EQ(maps("parts", "village_well", false, 0), Array{part("Disc", 0, 0, 3, 3)});

    const auto stall = [&](int variant) { return maps("parts", "Stall", true, variant); };
    EXPECT_NE(stall(0), stall(255));
    // The variant is clamped to 0 to 255, not wrapped: cut to a byte, -5 would be 251 and 1000
    // would be 232.
    EXPECT_EQ(stall(-5), stall(0));
    EXPECT_EQ(stall(1000), stall(255));
}

TEST_P(Views, PlacesHaveNamesInTwoLanguages) {
    EXPECT_EQ(maps("place_name", "tavern", false), "The Salted Heron");
    EXPECT_EQ(maps("place_name", "tavern", true), "A Garça Salgada");
}

TEST_P(Views, UnknownIdsGiveNothing) {
    // Two of these differ from known ids only in their capitals, as ids are case-sensitive.
    for (const char* id : {"", "Kingsford", "forge"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(maps("load", id), Dictionary{});
        EXPECT_EQ(maps("solids", id), Array{});
        for (const bool flag : {false, true}) {
            EXPECT_EQ(maps("parts", id, flag, 0), Array{});
            EXPECT_EQ(maps("place_name", id, flag), "");
        }
    }
}

TEST_P(Views, MomentsAndDatesAreClamped) {
    // Each of these counts as moment 0: negative values and NaN are raised to it and 0.9 loses its
    // fraction. Local time is three hours behind UTC, so the epoch falls at 21:00 on the last day
    // of 1969.
    for (const double start : {0.0, 0.9, -5.0, NOT_A_NUMBER}) {
        EXPECT_EQ(sky("hour", start), 21.0);
        EXPECT_EQ(sky("date", start), (Dictionary{{"year", 1969}, {"month", 12}, {"day", 31}, {"day_of_year", 365}}));
    }
    // Month and day 0 are raised to 1, which gives midnight of 1 January, or 03:00 UTC.
    EXPECT_EQ(sky("unix_ms_at", 2024, 0, 0, 0.0), 1'704'078'000'000.0);
    // The year keeps only its low 32 bits, which are 2024 here, whereas month and day are clamped.
    EXPECT_EQ(sky("unix_ms_at", 0x1'0000'0000 + 2024, -1, -1, 0.0), 1'704'078'000'000.0);
    // Month 13 becomes December and the huge day becomes 31. Cut to 32 bits first, that day would
    // be 1 instead.
    EXPECT_EQ(sky("unix_ms_at", 2024, 13, 0x1'0000'0001, 1.5), 1'735'619'400'000.0);
    // 2024 is a leap year: 183 days have passed when 2 July begins, and 183 / 366 is exactly 0.5.
    EXPECT_EQ(sky("year_fraction", sky("unix_ms_at", 2024, 7, 2, 0.0)), 0.5);
    // The scale is that of the southern hemisphere, where late June is midwinter and gives -1.
    EXPECT_NEAR(sky("summerness", sky("unix_ms_at", 2023, 6, 21, 12.0)).as<double>(), -1, 1e-12);
}

TEST_P(Views, TheSunAndMoonOfAWinterMorning) {
    // 21 June 2024 at 12:00 UTC, which is 09:00 local time.
    constexpr double moment = 1'718'971'200'000;
    EXPECT_EQ(sky("sun", moment), (Vector2{24.460564368f, 47.606737679f}));

    const Vector2 times = sky("sun_times", moment).as<Vector2>();
    // Sunrise and sunset are local hours with fractions, about 06:48 and 17:30; the tolerance of
    // 0.05 is three minutes.
    EXPECT_NEAR(times.x, 6.8, 0.05);
    EXPECT_NEAR(times.y, 17.5, 0.05);

    const Value moon = sky("moon", moment);
    EXPECT_THAT(moon.keys(), ElementsAre("phase", "illumination", "elevation", "azimuth"));
    EXPECT_NEAR(moon["phase"].as<double>(), 0.491107789, 1e-9);
    // A phase of 0.5 is the full moon, and 0.4911 is just short of it: (1 - cos(2π · 0.4911)) / 2
    // is about 0.9992.
    EXPECT_NEAR(moon["illumination"].as<double>(), 0.999219799, 1e-9);
    EXPECT_NEAR(moon["elevation"].as<double>(), -23.271360455, 1e-8);
    EXPECT_NEAR(moon["azimuth"].as<double>(), 221.231798880, 1e-8);
}

TEST_P(Views, WeatherFollowsItsSeeds) {
    EXPECT_EQ(sky("region_seed", ""), -3'750'763'034'362'895'579);

    const Value weather = sky("weather", 7, 1'718'971'270'000.0, 42);
    EXPECT_THAT(weather.keys(),
                ElementsAre("kind", "intensity", "previous", "previous_intensity", "transition", "wind_dir",
                            "wind_speed", "wetness", "cloud_cover", "rain", "fog", "lightning"));
    // These amounts are floats and must match to the last bit, so a change in the order of the
    // arithmetic can break them.
    const Dictionary expected{{"kind", StringName{"rain"}},      {"intensity", 0.486625731f},
                              {"previous", StringName{"storm"}}, {"previous_intensity", 0.479433209f},
                              {"transition", 0.388888896f},      {"wind_dir", 98.7891083f},
                              {"wind_speed", 10.0251856f},       {"wetness", 0.996491075f}};
    EXPECT_THAT(weather.as<Dictionary>(), testing::IsSupersetOf(expected));
}

TEST_P(Views, WeatherCanBeForced) {
    const Value storm = sky("forced_weather", "storm", 0.5);
    for (const auto& [key, amount] :
         {std::pair{"cloud_cover", 1.0}, {"rain", 0.9}, {"fog", 0.15}, {"lightning", 0.7}}) {
        // The tolerance allows for single precision: 0.9 as a float is about 2e-8 away from the
        // double.
        EXPECT_NEAR(storm[key].as<double>(), amount, 1e-6) << key;
    }
    EXPECT_EQ(sky("forced_weather", "snow", 1e300)["kind"], StringName{"snow"});
    // Kinds are case-sensitive, and an unknown one gives clear weather, not an error.
    EXPECT_EQ(sky("forced_weather", "Rain", 0.5)["kind"], StringName{"clear"});
    // NaN counts as no intensity, and comparing the whole dictionaries shows that it reaches none
    // of the other amounts either.
    EXPECT_EQ(sky("forced_weather", "rain", NOT_A_NUMBER), sky("forced_weather", "rain", 0.0));
}

TEST_P(Views, LampsAndWindowsFollowTheHour) {
    // A 32-bit integer times 2^-32 lies in 0 to just below 1 and is exact in a double, so equality
    // can be demanded.
    EXPECT_EQ(night("hash01", 1, 2), 399'228'561 * 0x1p-32);
    EXPECT_EQ(night("lamp_stagger", -1250, 99'000), 212'245'979 * 0x1p-32);
    EXPECT_NEAR(night("lamp_phase", 17.61), 0.2, 1e-12);
    EXPECT_NEAR(night("lamp_on", 17.775, 0.5), 0.5, 1e-12);
    // At phase 0.9 a lamp with stagger 1 is still dark, so the stagger delays the moment at which
    // a lamp lights up.
    EXPECT_EQ(night("lamp_on_phase", 0.9, 1.0), 0);
    EXPECT_DOUBLE_EQ(night("window_share", 23.5), 0.475);
    EXPECT_DOUBLE_EQ(night("shop_share", 20.0), 0.85);
    EXPECT_EQ(night("night_factor", 18.25), 0.5);
    EXPECT_DOUBLE_EQ(night("window_threshold", 0.5, 5.0), 0.3125);
    // A share only 0.025 above the window's threshold gives half light, so windows fade in and do
    // not switch.
    EXPECT_NEAR(night("window_lit", 0.325, 0.3), 0.5, 1e-12);
}

Array extremes_of(Type type) {
    using Int = std::numeric_limits<std::int64_t>;
    switch (type) {
        case Type::Bool: return {false, true};
        case Type::Int: return {Int::min(), std::numeric_limits<std::int32_t>::max(), Int::max()};
        // 2^63 is the first double above the range of a 64-bit integer, so converting it unchecked
        // is undefined, as it is for NaN and the infinities. 1e300 also exceeds a float, and
        // -1e-300 is negative but vanishes in one.
        case Type::Float: return {NOT_A_NUMBER, HUGE_VAL, -HUGE_VAL, 1e300, 0x1p63, -1e-300};
        default: return {"storm", "Tree", "market_stall"};
    }
}

/// Every combination of extreme values for the parameters.
std::vector<Array> extreme_arguments(const MethodInfo& method) {
    // Starts with one empty list, so a method without parameters still gets one call. Each
    // parameter then multiplies the lists by its number of extremes: two integers give 3 * 3 = 9,
    // and three integers with a float give 27 * 6 = 162.
    std::vector<Array> lists(1);
    for (const Parameter& parameter : method.parameters) {
        // The exchange moves the finished lists out and leaves an empty vector to fill, so nothing
        // is appended to the vector being walked. The loop keeps the moved lists alive until it
        // ends.
        for (const Array& shorter : std::exchange(lists, {})) {
            for (const Value& value : extremes_of(parameter.type)) lists.emplace_back(shorter).push_back(value);
        }
    }
    return lists;
}

TEST_P(Views, NoArgumentMakesAMethodFail) {
    // The terrain comes from a town and not from create, because one without a map is disabled and
    // would not put the extremes through real ground.
    const Object objects[] = {host_.create("IthmoorMaps"), host_.create("NightClock"), host_.create("ShardSky"),
                              Object(maps("load", "brindlecross")["terrain"])};
    for (const Object& object : objects) {
        for (const MethodInfo& method : host_.class_info(object.class_name()).methods) {
            for (const Array& arguments : extreme_arguments(method)) {
                // Only failure is tested here, not the value: an unknown id that yields an empty
                // result passes. A new method of these classes is covered without a change,
                // provided extremes_of has values that suit its parameter types.
                EXPECT_FALSE(object.try_call_with(method.name, arguments).failed()) << method.name << Value(arguments);
            }
        }
    }
}

}  // namespace
}  // namespace ithmoor::host
