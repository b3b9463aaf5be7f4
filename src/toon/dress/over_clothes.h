#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "toon/body/fit.h"
#include "toon/dress/clothes_reach.h"
#include "toon/geometry/profile.h"
#include "toon/mesh/piece.h"
#include "toon/wardrobe/ctx.h"

namespace ithmoor::toon {

/// Lays what is carried on the body over the clothes. The kit models straps a little way out from the bare reference
/// trunk, and bags, sheaths and their hilts beside it, where clothes of any thickness would either bury them or leave
/// them standing off.
class OverClothes {
public:
    /// How much of a point follows the front and the back flap of a skirt.
    struct FlapShares {
        float front = 0;
        float back = 0;
    };

private:
    /// How much of a vertex belongs to a strap that follows the trunk, and how far the kit has it out beyond the room
    /// that it leaves over the bare reference trunk.
    struct Strap {
        float share = 0;
        float above_room = 0;
        float over_faces = 0;  ///< How much further out it lies, so that its faces clear what bulges between corners.
        /// How far from the axis it lies on the clothes at `rests_at`, before its faces are cleared, once that is
        /// known.
        float on_clothes = 0;
        V3 rests_at;
        bool rests = false;
    };

public:
    /// `clothes` is what the character wears; both must outlive this.
    OverClothes(const wardrobe::Ctx& clothes, const Fit& fit);

    /// Takes note of the pieces of one thing worn under what is carried; only those sewn for the body count.
    void wear(std::span<const Piece> item);

    /// Takes note that these are the kit's own pieces, which last as long as the process and never change: what is
    /// measured of them over the reference body is then found only once.
    static void borrowed_from_kit(std::span<const Piece> item);

    /// Whether one worn thing has kit pieces that hang on the trunk, and so must be laid over the clothes.
    [[nodiscard]] static bool carries(std::span<const Piece> item);

    /// Whether a kit piece is carried over the clothes and moves with the trunk.
    [[nodiscard]] static bool lies_on_clothes(const Piece& piece);

    /// How far the pieces of one carried thing move together, out from the trunk, so that what stands beyond its
    /// straps clears the clothes worn; nothing for what the rig places, such as the shield on the back.
    [[nodiscard]] V3 moved(std::span<const Piece> item) const;

    /// How the pieces of one carried thing are laid over the clothes.
    struct Carrying {
        V3 moved;                                          ///< What moves as a whole.
        std::shared_ptr<const ClothesReach> under_straps;  ///< How far the clothes reach under its straps, if any.
        std::span<const Piece> item;                       ///< The pieces of the thing.
        std::vector<std::vector<V3>>
            fitted;  ///< Of each of its pieces from the kit, where its vertices lie on the body.
        std::vector<std::vector<Strap>> straps;  ///< Of each of its pieces, how each vertex is strapped; empty if not.
        /// Of each of its pieces, the bones that each vertex follows where it lies on cloth that swings with a skirt;
        /// empty where it keeps its own.
        std::vector<std::vector<BoneWeights>> skins;

        /// Where the vertices of one of its pieces lie on the body, if that is known; each is fitted only once.
        [[nodiscard]] const std::vector<V3>* fitted_of(const Piece& piece) const;

        /// The bones that the vertices of one of its pieces follow, if they are not the piece's own.
        [[nodiscard]] const std::vector<BoneWeights>* skins_of(const Piece& piece) const;

    private:
        friend class OverClothes;
        /// Of each of its pieces, the edges of its faces along its straps and from them to what they hold.
        std::vector<std::vector<std::array<Index, 2>>> edges;
        /// How one of its pieces is strapped, if that is known: each vertex is looked at only once.
        [[nodiscard]] const std::vector<Strap>* straps_of(const Piece& piece) const;
    };
    [[nodiscard]] Carrying carrying(std::span<const Piece> item) const;

    /// The same for several carried things at once, which costs little more than for one.
    [[nodiscard]] std::vector<Carrying> carrying(std::span<const std::span<const Piece>> items) const;

    /// A vertex of a piece of a carried thing, fitted at `point`, that moves as a whole with the thing. A strap
    /// instead keeps its own section, and lies as far out from the clothes as the kit has it from the room it leaves
    /// over the bare trunk; the trunk's share of its skinning says how far it follows. Over the shoulders it keeps the
    /// kit's path, and anywhere it lies outside what is sewn under it, along its faces as well as at its corners.
    [[nodiscard]] V3 placed(const Piece& piece, std::size_t vertex, V3 point, const Carrying& carrying) const;

private:
    [[nodiscard]] Strap strap_of(const Piece& piece, std::size_t vertex) const;
    /// The same, known beforehand for the pieces of a carried thing.
    [[nodiscard]] Strap strap_of(const Piece& piece, std::size_t vertex, const Carrying& carrying) const;
    /// What is found of a piece that lies on the clothes before it is fitted: how each vertex is strapped, and the
    /// edges of its faces that have a strap at one end at least, each once.
    struct Strapping {
        std::vector<Strap> straps;
        std::vector<std::array<Index, 2>> edges;
    };
    /// That of a kit piece is kept; that of any other is measured into `own`.
    [[nodiscard]] const Strapping& strapping_of(const Piece& piece, Strapping& own) const;
    /// What is measured of the kit's pieces, kept for the whole process.
    class KitStraps;
    [[nodiscard]] static KitStraps& kit_straps();
    /// How far from the axis a strap fitted at `point` lies on the clothes, before its faces are cleared.
    [[nodiscard]] float on_clothes(V3 point, const Strap& strap, const Carrying& carrying) const;

    /// The fitted corners of what a carried thing moves as a whole, piece by piece, with their level sum, which
    /// points the way that it hangs from the trunk.
    struct Surface {
        std::vector<std::vector<std::optional<V3>>> corners;
        V3 middle;

        [[nodiscard]] ClothesReach facing(std::span<const Piece> item, V3 out, float band) const;
    };
    [[nodiscard]] Surface surface_of(const Carrying& carrying) const;

    /// Points of the faces of a carried thing that turn towards the body, and the way that it moves out to clear the
    /// clothes.
    struct Hanging {
        V3 out;
        std::vector<V3> points;
    };
    [[nodiscard]] std::optional<Hanging> hanging_of(const Carrying& carrying) const;

    /// Appends the fitted points of the straps of a carried thing, and points along the edges between them.
    void add_strap_points(const Carrying& carrying, std::vector<V3>& points) const;

    /// Lifts the corners of a carried thing's straps so that the faces between them clear what is sewn under them.
    void lay_over_faces(Carrying& carrying) const;

    /// How far the clothes reach at the heights and in the directions of these points.
    [[nodiscard]] ClothesReach reach_over(std::span<const V3> points) const;

    /// The band of height in which clothes are followed.
    [[nodiscard]] float band() const;

    /// How far from the trunk's axis anything worn reaches at a point.
    [[nodiscard]] float outermost(V3 point) const;

    /// A face of the clothes that hangs from a skirt's flaps, with how much each of its corners follows each flap.
    struct Flapped {
        std::array<V3, 3> corners;
        std::array<FlapShares, 3> shares;
        float bottom;
        float top;
        std::uint16_t sectors;  ///< The sectors round the axis that it spans, one bit each.
    };
    /// The faces that swing with a skirt are looked up by height, in level bands of this height up from the ground.
    static constexpr float FLAP_BAND = 0.02f;

    /// Takes note of the faces of a sewn piece that swing with a skirt.
    void add_flapped(const Piece& sewn);
    [[nodiscard]] static std::size_t flap_band_of(float y);
    /// The sector round the axis in which a point lies, of sixteen.
    [[nodiscard]] static int flap_sector_of(V3 point);

    /// Which of the faces that swing with a skirt reach into each band, in the order they were sewn: those of band b
    /// are `faces[starts[b]]` up to `faces[starts[b + 1]]`. It is made once all the clothes are worn.
    struct FlapBands {
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> faces;
    };
    [[nodiscard]] FlapBands flap_bands() const;

    /// How much of each flap's turn a point must follow to move with the outermost cloth that swings with a skirt,
    /// level out from the axis through it; nothing where there is none.
    [[nodiscard]] std::optional<FlapShares> flaps_beneath(V3 point, const FlapBands& bands) const;

    /// What a carried piece follows where it lies on a skirt: the skirt's flaps as far as it takes each vertex to move
    /// with the cloth under it, so that the skirt does not swing through it; empty where it lies on none.
    [[nodiscard]] std::vector<BoneWeights> skins_over_flaps(const Piece& piece, std::span<const V3> fitted,
                                                            const FlapBands& bands) const;

    const wardrobe::Ctx& clothes_;
    const Fit& fit_;
    Dims reference_;
    std::array<ProfilePoint, 12> reference_trunk_;
    std::vector<ClothesReach::Face> worn_;  ///< The faces of the clothes that what is carried must clear.
    std::vector<Flapped> flapped_;          ///< Those of them that swing with a skirt.
};

}  // namespace ithmoor::toon
