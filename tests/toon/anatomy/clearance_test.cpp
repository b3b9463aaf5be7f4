// Each face and hair part must lie outside what it covers, on every head the sliders can make and at every level.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/numeric.h"
#include "toon/anatomy/bare.h"
#include "toon/anatomy/sitting.h"
#include "toon/body/skeleton.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

/// Less than this between two surfaces, and the renderer's depth test lets the inner one show through in specks.
constexpr float MARGIN = 0.0005f;

// The lower end, the middle and the upper end of the stoutness slider. The tests below try each of
// them, since a part that clears a lean head may cut into a stout one.
constexpr float STOUTNESS[] = {0, 0.5f, 1};

// Pins all four sliders, so that only stoutness differs between the bodies of a test and the other
// three stay at their middle. The look is taken by value, so the caller's own is left as it was.
Look with_stoutness(Look look, float stoutness) {
    look.pinned = Sliders{stoutness, 0.5f, 0.5f, 0.5f};
    return look;
}

/// Every quality at which a part is built: the near level at each detail, then the mid and far levels.
std::vector<Quality> qualities(bool far_too = true) {
    std::vector<Quality> all;
    for (const Detail detail : enum_values<Detail>) all.push_back({Level::Near, {detail}});
    all.push_back({Level::Mid});
    // The tests of lids, brows, ears and mouths pass false and stop at the mid level; those that
    // compare a shell with the skull take the far level too.
    if (far_too) all.push_back({Level::Far});
    return all;
}

// Names the case in a failure message. The mid and far levels are made without a detail, so for
// them the detail shown is just the default of the settings.
std::string describe(const Quality& quality, float stoutness) {
    return fmt::format("{} level, {} detail, stoutness {}", name_of(quality.level), name_of(quality.settings.detail),
                       stoutness);
}

/// One look for each eye style that a look can have: the four face families, with and without the feminine frame.
std::vector<Look> eye_looks() {
    std::vector<Look> looks;
    // Four families with two frames each give eight looks, the two frames of one family side by
    // side.
    for (std::uint8_t family = 0; family < 4; ++family) {
        for (std::uint8_t frame = 0; frame < 2; ++frame) looks.push_back({.face_style = family, .body_frame = frame});
    }
    return looks;
}

/// The least distance from `centre` to the plane of any triangle: how close a closed-over shape comes to it.
float nearest_plane(const Buf& surface, V3 centre) {
    // A surface without triangles returns infinity.
    float nearest = INFINITY;
    for (std::size_t triangle = 0; triangle < triangle_count(surface.indices); ++triangle) {
        const auto [a, b, c] = triangle_at(surface.indices, triangle);
        // Corners are taken relative to `centre`, so the plane's distance is the length of any
        // corner along the unit normal. A triangle lying flat at z 0.03 gives 0.03, and the
        // absolute value makes that hold for either winding. Corners alone would not do: the
        // middle of a flat triangle comes nearer to the centre than its corners. As the plane runs
        // on past the triangle, the result is never more than the true distance.
        const V3 at = surface.positions[a] - centre;
        const V3 normal = normalised(area_vector(at, surface.positions[b] - centre, surface.positions[c] - centre));
        nearest = std::min(nearest, std::abs(dot(normal, at)));
    }
    return nearest;
}

// Walks the indices and not the positions, because `triangles_on` keeps every position and drops
// only triangles; walking the positions would measure parts that were filtered out. Corners are
// enough here, as no point of a flat triangle is further away than its furthest corner. Without
// triangles the result is 0.
float furthest_vertex(const Buf& surface, V3 centre) {
    float furthest = 0;
    for (const Index vertex : surface.indices)
        furthest = std::max(furthest, length(surface.positions[vertex] - centre));
    return furthest;
}

TEST(Clearance, ALidClosesOverTheWholeEye) {
    // Lid and eye turn about the same point, so the lid clears the eye in any gaze and at any blink only if its
    // inside never comes as close to that point as the furthest part of the eye.
    for (const Quality& quality : qualities(false)) {
        for (const Look& plain : eye_looks()) {
            for (const float stoutness : STOUTNESS) {
                const Look look = with_stoutness(plain, stoutness);
                const Buf face = Sitting{look, quality}.build(&Anatomy::face_parts);
                for (const Side& side : SIDES) {
                    // `Sitting` builds with every joint at the origin, so the zero vector is the
                    // turning point of the lid and of the eye alike, on both sides.
                    const float lid = nearest_plane(triangles_on(face, {side.lid}), {});
                    const float eye = furthest_vertex(triangles_on(face, {side.eye}), {});
                    // The least distance of the lid is held against the greatest of the eye,
                    // whatever the directions of the two. An eye that reaches 0.0300 m needs a lid
                    // that stays beyond 0.0305 m.
                    ASSERT_GT(lid, eye + MARGIN) << fmt::format(
                        "{} eye{}, {}: the lid's inside comes within {:.4f} m of the eye's centre, "
                        "the eye reaches {:.4f} m",
                        name_of(look.face().eye), side.suffix, describe(quality, stoutness), lid, eye);
                }
            }
        }
    }
}

/// Marks drawn on the skin, each in a colour of its own.
struct Marking {
    const char* name;
    Look (*given)(Look);  ///< A look with the mark, its face otherwise as before.
    // Must work out the same colour as the figure is given, since the test finds the mark's
    // vertices by colour alone.
    Colour (*colour)(Colour skin);
};

// The lambdas capture nothing, so they turn into plain function pointers.
constexpr Marking MARKINGS[] = {
    {"freckles",
     [](Look look) {
         // Tries hair colours from 0 up until the look has freckles. One of them must give
         // freckles, for the loop has no other end. A look that has them already comes back
         // unchanged.
         for (std::uint8_t colour = 0; look.mark() != Mark::Freckles; ++colour) look.hair_color = colour;
         return look;
     },
     [](Colour skin) {
         // The skin is darkened to 62 %, then taken 30 % of the way to a fixed brown. A skin
         // channel of 0.5 becomes 0.31, and in red moves on to 0.31 + (0.2542 - 0.31) * 0.3 =
         // 0.2932.
         return 0.62f * skin + (Colour{0.2541522f, 0.0684782f, 0.0231534f} - 0.62f * skin) * 0.3f;
     }},
    {"a scar",
     [](Look look) {
         // Goes through eight hair colours for each skin in turn: seed 19 is hair colour 3 on skin
         // 2. It stops at the first pair that gives a scar, and so may change the skin that the
         // look came with.
         for (int seed = 0; look.mark() != Mark::Scar; ++seed) {
             look.hair_color = wrap<std::uint8_t>(seed % 8);
             look.skin = wrap<std::uint8_t>(seed / 8);
         }
         return look;
     },
     [](Colour) {
         // The same colour on every skin, so the argument goes unused.
         return Colour{0.2541522f, 0.0423114f, 0.0343398f};
     }},
    {"deep age lines",
     [](Look look) {
         look.role = "elder";
         return look;
     },
     [](Colour skin) { return 0.55f * skin; }},
};

// Splits the head of a whole bare figure into the mark and the rest by vertex colour. Each vertex
// of the mark must then have nothing in front of it and, seen from the front, lie outside the
// circle that either lid can sweep.
TEST(Clearance, MarksShowOnTheSkin) {
    for (const Marking& marking : MARKINGS) {
        for (const NoseStyle nose : enum_values<NoseStyle>) {
            // A copy, because the loop below writes to it. What it gains at one stoutness carries
            // over to the next, where `given` leaves the colours alone if the mark is still there.
            for (Look look : eye_looks()) {
                for (const float stoutness : STOUTNESS) {
                    // A look holds a nose as its index plus one, so the first style is 1. Brows
                    // and mouths are counted the same way further down.
                    look.nose = wrap<std::uint8_t>(index_of(nose) + 1);
                    // Bald, so that no hair can lie in front of a mark and be taken for a fault of
                    // the face.
                    look.hair_force = Hair::Bald;
                    look = marking.given(with_stoutness(look, stoutness));
                    const Dims dims = dims_of(look.sliders());
                    // This figure stands at its full height, unlike one from `Sitting`, so
                    // distances from an eye have to start at that eye's joint.
                    const PerBone<V3> joints = rig::skel(dims, face_layout(look.face().eye, dims)).joints();
                    const Buf body = bare_figure(look).body;

                    // The skin is read from the marked look, after the search for a scar may have
                    // changed it.
                    const Colour colour = marking.colour(Colouring::of(look).skin);
                    const auto is_mark = [&](Index vertex) {
                        // The colours come from the whole body, because `triangles_on` copies only
                        // positions and bones. Its parts keep the body's vertex numbers, so the
                        // same index fits both.
                        const Rgba& rgba = body.colours[vertex];
                        return length(V3{rgba.r, rgba.g, rgba.b} - colour) < 1e-5f;
                    };
                    // What could lie in front of a mark: the face, the eyes and the lids.
                    const Buf face = triangles_on(body, {Bone::Head, Bone::EyeL, Bone::EyeR, Bone::LidL, Bone::LidR});
                    Buf rest = face;
                    rest.indices.clear();
                    std::vector<Index> mark;
                    for (std::size_t triangle = 0; triangle < triangle_count(face.indices); ++triangle) {
                        const auto corners = triangle_at(face.indices, triangle);
                        // The first corner decides for the whole triangle, which takes each
                        // triangle to be of one colour.
                        auto& into = is_mark(corners[0]) ? mark : rest.indices;
                        into.insert(into.end(), corners.begin(), corners.end());
                    }
                    // If the expected colour matched nothing, the loop over the mark would have
                    // nothing to check and the test would pass.
                    ASSERT_FALSE(mark.empty()) << marking.name;
                    // `std::unique` drops only equal neighbours, so the indices are sorted first.
                    // A vertex shared by several triangles is then tested once.
                    std::sort(mark.begin(), mark.end());
                    mark.erase(std::unique(mark.begin(), mark.end()), mark.end());

                    // The furthest that either lid reaches from its own eye joint. Turning about
                    // that joint does not change the distance, so this bounds the lid at any
                    // blink.
                    float lid_reach = 0;
                    for (const Side& side : SIDES) {
                        lid_reach =
                            std::max(lid_reach, furthest_vertex(triangles_on(body, {side.lid}), joints[side.eye]));
                    }
                    for (const Index vertex : mark) {
                        const V3 at = body.positions[vertex];
                        const std::string where = fmt::format(
                            "{} eyes, {} nose, stoutness {}: a point of {} at ({:.4f}, {:.4f}, {:.4f})",
                            name_of(look.face().eye), name_of(nose), stoutness, marking.name, at.x, at.y, at.z);
                        // `reach` starts at 0 and grows only for a face ahead of the point that is
                        // turned outwards, so exactly 0 means that nothing covers the mark.
                        ASSERT_EQ(reach(rest, at, FORWARD), 0) << where << " is hidden from the front";
                        for (const Side& side : SIDES) {
                            const V3 eye = joints[side.eye];
                            // Depth is left out, as only the view from the front counts. With lids
                            // that reach 0.030 m, a mark 0.018 m across and 0.024 m up from the
                            // eye lies 0.030 m away and fails, for it needs more than 0.0305 m.
                            const float aside = std::hypot(at.x - eye.x, at.y - eye.y);
                            ASSERT_GT(aside, lid_reach + MARGIN)
                                << where << " lies " << aside << " m across from the centre of a lid that reaches "
                                << lid_reach << " m";
                        }
                    }
                }
            }
        }
    }
}

// Compares each brow point with the half width of the egg at that point's own height, as the head
// narrows towards the crown.
TEST(Clearance, BrowsStayWithinTheHead) {
    constexpr float OVERHANG = 0.002f;  // A brow may touch the head's outline.
    for (const BrowStyle style : enum_values<BrowStyle>) {
        for (const int family : {0, 2}) {  // Round and staring eyes: the nearest and furthest apart.
            for (const float stoutness : STOUTNESS) {
                for (const Quality& quality : qualities(false)) {
                    const Look look = with_stoutness({.face_style = wrap<std::uint8_t>(family),
                                                      .hair = 1,
                                                      .brows = wrap<std::uint8_t>(index_of(style) + 1)},
                                                     stoutness);
                    const Sitting sitting{look, quality};
                    const Egg egg = sitting.dims().egg();
                    const FaceLayout layout = face_layout(look.face().eye, sitting.dims());
                    const Buf face = triangles_on(sitting.build(&Anatomy::face_parts), {Bone::Head});
                    // The brows are what the face has above the eyes and below the forehead's lines.
                    for (std::size_t triangle = 0; triangle < triangle_count(face.indices); ++triangle) {
                        const auto corners = triangle_at(face.indices, triangle);
                        // All three corners must lie in the band, so a triangle that crosses its
                        // edge is left out. With `eye_y` 0.17 and `eye_r` 0.03 the band starts at
                        // 0.188.
                        const bool above_the_eyes = std::all_of(corners.begin(), corners.end(), [&](Index vertex) {
                            const float y = face.positions[vertex].y;
                            return y > layout.eye_y + layout.eye_r - 0.012f && y < egg.cy + 0.095f;
                        });
                        if (!above_the_eyes) continue;
                        for (const Index vertex : corners) {
                            const V3 at = face.positions[vertex];
                            // The height is turned into a polar angle first, because the egg gives
                            // its sections by angle. At a half width of 0.080 m, a point at x
                            // -0.081 passes and one at 0.083 fails.
                            const float half_width = egg.section(egg.polar_at(at.y)).half_width;
                            ASSERT_LT(std::abs(at.x), half_width + OVERHANG)
                                << fmt::format("{} brows, {}: a point at x {:.4f} is wider than the head's {:.4f}",
                                               name_of(style), describe(quality, stoutness), at.x, half_width);
                        }
                    }
                }
            }
        }
    }
}

/// Points of the head's surface on a grid of polar angles and azimuths, at which rays from its middle aim.
struct Grid {
    // Eighteen steps make nineteen lines each way, so callers count from 0 to `STEPS` with both
    // ends included.
    static constexpr int STEPS = 18;
    float from_polar = 0;
    float to_polar = 0;
    float from_azimuth = 0;
    float to_azimuth = 0;

    [[nodiscard]] float polar(int down) const { return stepped(from_polar, to_polar, down, STEPS); }
    [[nodiscard]] float azimuth(int round) const { return stepped(from_azimuth, to_azimuth, round, STEPS); }
};

/// Whether a point lies on the egg's surface.
bool on_egg(const Egg& egg, V3 at) {
    const float polar = egg.polar_at(at.y);
    const float half_width = egg.section(polar).half_width;
    // At the poles the section shrinks to nothing and cannot be divided by, so there the point
    // need only lie on the middle line.
    if (half_width < 1e-6f) return std::abs(at.x) < 1e-4f;
    // Rounding can push the ratio just past 1, where `asin` would give no number; the clamp
    // prevents that.
    const float across = std::asin(std::clamp(at.x / half_width, -1.0f, 1.0f));
    // Two azimuths share each sine, one on the front half and one on the back. At a half width of
    // 0.08, x 0.04 gives 0.524 and 2.618, and the point may match either.
    const float azimuths[] = {across, PI - across};
    return std::any_of(std::begin(azimuths), std::end(azimuths),
                       [&](float azimuth) { return length(egg.point(polar, azimuth, 0) - at) < 1e-4f; });
}

/// The skull without the ears.
Buf skull_of(const Sitting& sitting) {
    const Egg egg = sitting.dims().egg();
    // The head comes as one surface with its ears, so they are told apart by shape: what does not
    // lie on the egg is no skull.
    Buf skull = sitting.build(&Anatomy::head);
    std::vector<Index> kept;
    for (std::size_t triangle = 0; triangle < triangle_count(skull.indices); ++triangle) {
        const auto corners = triangle_at(skull.indices, triangle);
        // A triangle with even one corner off the egg is dropped, which also removes those that
        // join an ear to the skull.
        if (std::all_of(corners.begin(), corners.end(),
                        [&](Index vertex) { return on_egg(egg, skull.positions[vertex]); })) {
            kept.insert(kept.end(), corners.begin(), corners.end());
        }
    }
    skull.indices = kept;
    return skull;
}

/// Asserts that, wherever `cover` lies over the skull and does so too all round on the grid, it stands clear of it.
/// The edges are left out: there a shell turns in under the skin.
void expect_clear_of_skull(const Sitting& sitting, const Buf& cover, const Grid& grid, const std::string& what) {
    const Buf skull = skull_of(sitting);
    const Egg egg = sitting.dims().egg();
    const V3 centre{0, egg.cy, egg.cz};
    // The direction is left at its full length, from the middle of the egg to its surface, so that
    // `reach` counts in multiples of it and 1 means on the egg.
    const auto towards = [&](int down, int round) {
        return egg.point(grid.polar(down), grid.azimuth(round), 0) - centre;
    };
    constexpr int SIDE = Grid::STEPS + 1;
    // All rays are cast first, because each point is judged together with its neighbours. The grid
    // is stored row by row: down 2, round 3 is at 2 * 19 + 3 = 41.
    std::vector<float> cover_reach(SIDE * SIDE);
    for (int down = 0; down < SIDE; ++down) {
        for (int round = 0; round < SIDE; ++round) {
            cover_reach[down * SIDE + round] = reach(cover, centre, towards(down, round));
        }
    }
    // Two steps all round: the faces of a coarse shell run as far as that across its turned-in edge.
    constexpr int AROUND = 2;
    // Keeps two steps from every border, from 2 to 16 each way, so that the neighbours read below
    // always exist.
    for (int down = AROUND; down + AROUND < SIDE; ++down) {
        for (int round = AROUND; round + AROUND < SIDE; ++round) {
            bool inside = true;
            for (int below = -AROUND; below <= AROUND; ++below) {
                for (int beside = -AROUND; beside <= AROUND; ++beside) {
                    // A reach of 0 means that the ray missed the cover, so one miss among the 25
                    // rays marks this point as too near an edge.
                    inside = inside && cover_reach[(down + below) * SIDE + round + beside] > 0;
                }
            }
            if (!inside) continue;
            const V3 direction = towards(down, round);
            // Both reaches are multiples of the same direction, and its length turns their
            // difference into metres: 1.05 against 1.00 along 0.1 m is a gap of 0.005 m.
            const float gap = (cover_reach[down * SIDE + round] - reach(skull, centre, direction)) * length(direction);
            // A failed assertion leaves only this function, so the calling test goes on with its
            // next case.
            ASSERT_GT(gap, MARGIN) << fmt::format("{}: at polar {:.3f}, azimuth {:.3f} it lies {:.4f} m off the skull",
                                                  what, grid.polar(down), grid.azimuth(round), gap);
        }
    }
}

TEST(Clearance, HairCoversTheScalp) {
    for (const Hair style : enum_values<Hair>) {
        for (const Headwear headwear : {Headwear::None, Headwear::Cap}) {
            for (const Quality& quality : qualities()) {
                for (const float stoutness : STOUTNESS) {
                    const Sitting sitting{with_stoutness({.hair_force = style}, stoutness), quality, headwear};
                    // From the crown at polar 0 to well below the middle of the head, and all the
                    // way round. Where a style leaves the scalp bare the rays miss, so only the
                    // parts with hair are judged.
                    expect_clear_of_skull(sitting, sitting.build(&Anatomy::hair_style), Grid{0, 2.3f, -PI, PI},
                                          fmt::format("{} hair under {}, {}", name_of(style), name_of(headwear),
                                                      describe(quality, stoutness)));
                }
            }
        }
    }
}

TEST(Clearance, BeardsCoverTheChin) {
    for (const Beard style : {Beard::Stubble, Beard::Full, Beard::Long}) {
        for (const Quality& quality : qualities()) {
            for (const float stoutness : STOUTNESS) {
                // A beard is stored as its plain index, without the one that noses, brows and
                // mouths add.
                const Sitting sitting{with_stoutness({.beard_style = wrap<std::uint8_t>(index_of(style))}, stoutness),
                                      quality};
                // From below the middle of the head to just short of its lowest point, and about
                // 115 degrees to either side of the front.
                expect_clear_of_skull(sitting, sitting.build(&Anatomy::facial_hair), Grid{1.9f, 3.1f, -2, 2},
                                      fmt::format("{} beard, {}", name_of(style), describe(quality, stoutness)));
            }
        }
    }
}

TEST(Clearance, HairThatHangsOverTheEarsHidesThem) {
    // Ears stand out of hair that lies close to the skull; hair that stands further off than this covers them.
    constexpr float HANGING = 0.02f;
    for (const Hair style : enum_values<Hair>) {
        for (const Quality& quality : qualities(false)) {
            for (const float stoutness : STOUTNESS) {
                const Sitting sitting{with_stoutness({.hair_force = style}, stoutness), quality};
                const Buf hair = sitting.build(&Anatomy::hair_style);
                const Buf head = sitting.build(&Anatomy::head);
                const Egg egg = sitting.dims().egg();
                const Grid grid{1.45f, 1.95f, 1.1f, 2.0f};
                // One counter runs over both directions of the grid: step 40 is row 2, column 2 of
                // the nineteen by nineteen points.
                for (int step = 0; step < (Grid::STEPS + 1) * (Grid::STEPS + 1); ++step) {
                    const float polar = grid.polar(step / (Grid::STEPS + 1));
                    const float azimuth = grid.azimuth(step % (Grid::STEPS + 1));
                    for (const Side& side : SIDES) {
                        const V3 skin = egg.point(polar, side.sign * azimuth, 0);
                        // The ray starts on the head's upright axis at the height of the skin
                        // point, so it runs level and meets hair and ear at the same height.
                        const V3 from{0, skin.y, egg.cz};
                        const V3 direction = skin - from;
                        const float hair_reach = reach(hair, from, direction) * length(direction);
                        // Skips close hair, and also places without any, where the reach is 0.
                        // With skin 0.080 m out, hair at 0.095 m is skipped, while hair at 0.105 m
                        // must have the ear within 0.1045 m.
                        if (hair_reach < length(direction) + HANGING) continue;
                        // The head is taken with its ears here, and the furthest crossing counts.
                        // Where no ear stands in the way, this is the skull itself.
                        const float ear_reach = reach(head, from, direction) * length(direction);
                        ASSERT_LT(ear_reach, hair_reach - MARGIN) << fmt::format(
                            "{} hair, {}: at polar {:.3f}, azimuth {:.3f} the ear reaches {:.4f} m and the hair {:.4f} "
                            "m",
                            name_of(style), describe(quality, stoutness), polar, side.sign * azimuth, ear_reach,
                            hair_reach);
                    }
                }
            }
        }
    }
}

TEST(Clearance, MouthsLieOverTheBeard) {
    for (const Beard beard : {Beard::Stubble, Beard::Full, Beard::Long}) {
        for (const MouthStyle style : enum_values<MouthStyle>) {
            for (const Quality& quality : qualities(false)) {
                for (const float stoutness : STOUTNESS) {
                    const Look look = with_stoutness({.beard_style = wrap<std::uint8_t>(index_of(beard)),
                                                      .mouth = wrap<std::uint8_t>(index_of(style) + 1)},
                                                     stoutness);
                    const Sitting sitting{look, quality};
                    const Buf face = sitting.build(&Anatomy::face_parts);
                    const Buf shell = sitting.build(&Anatomy::facial_hair);
                    const FaceLayout layout = face_layout(look.face().eye, sitting.dims());
                    // The mouth is what the face has round the mouth's height that the beard has not.
                    const auto of_beard = [&](V3 at) {
                        // The face parts hold the beard as well. Building the beard alone gives
                        // the same points again, so a face vertex that coincides with one of them
                        // is not part of the mouth.
                        return std::any_of(shell.positions.begin(), shell.positions.end(),
                                           [&](V3 hair) { return length(hair - at) < 1e-6f; });
                    };
                    for (std::size_t vertex = 0; vertex < face.positions.size(); ++vertex) {
                        const V3 at = face.positions[vertex];
                        // Keeps what hangs on the head within 4.5 cm of the middle line and 3 cm
                        // of the mouth's height, which leaves out the eyes and lids by their
                        // bones.
                        if (face.bones[vertex][0] != Bone::Head || std::abs(at.x) > 0.045f ||
                            std::abs(at.y - layout.mouth_y) > 0.03f || of_beard(at)) {
                            continue;
                        }
                        // Looks forward from the mouth's point for a beard face turned outwards.
                        // Any distance above 0 is how deep the point is buried.
                        const float depth = reach(shell, at, FORWARD);
                        ASSERT_EQ(depth, 0) << fmt::format(
                            "{} mouth over a {} beard, {}: its point ({:.4f}, {:.4f}, {:.4f}) lies {:.4f} m under the "
                            "beard",
                            name_of(style), name_of(beard), describe(quality, stoutness), at.x, at.y, at.z, depth);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace ithmoor::toon
