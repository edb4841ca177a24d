// Where one face of a wall section is cut at one end, for one height range: the position on the face's
// polyline, the face it was cleaned up against, and how its extension had to be changed to find the cut.
#pragma once

#include "ZyGePoint2d.h"

#include <cstdint>
#include <optional>
#include <vector>

class KalWallSectionComp;

class KalCompSolution {
public:
    enum Flag : std::uint32_t {
        kRotatedExtendor = 1,
        kEndcapRequired = 2,
        // Lengthened by the second factor of KalWallSectionComp.
        kLengthenedExtendor = 4,
        // The face was consumed by the cleanups at both of its ends.
        kRevised = 8,
        // Lengthened by the first factor.
        kFirstLengthenedExtendor = 16,
        // Following the face's circle, bent on round it by the second factor.
        kBentArcExtendor = 32,
    };

    KalCompSolution() = default;
    KalCompSolution(const KalCompSolution&) = delete;
    KalCompSolution& operator=(const KalCompSolution&) = delete;
    ~KalCompSolution() = default;

    bool rotatedExtendor() const { return hasFlag(kRotatedExtendor); }
    void setRotatedExtendor(bool set) { setFlag(kRotatedExtendor, set); }
    bool endcapRequired() const { return hasFlag(kEndcapRequired); }
    void setEndcapRequired(bool set) { setFlag(kEndcapRequired, set); }
    bool lengthenedExtendor() const { return hasFlag(kLengthenedExtendor); }
    void setLengthenedExtendor(bool set) { setFlag(kLengthenedExtendor, set); }
    bool firstLengthenedExtendor() const { return hasFlag(kFirstLengthenedExtendor); }
    void setFirstLengthenedExtendor(bool set) { setFlag(kFirstLengthenedExtendor, set); }
    bool bentArcExtendor() const { return hasFlag(kBentArcExtendor); }
    void setBentArcExtendor(bool set) { setFlag(kBentArcExtendor, set); }
    bool isRevised() const { return hasFlag(kRevised); }
    void setRevised(bool set) { setFlag(kRevised, set); }
    std::uint32_t flags() const { return m_flags; }

    // Whether the range [bottom, bottom + height] holds the elevation, under the rule of height ranges.
    bool existsAt(double elevation) const;
    double top() const { return bottom + height; }

    // The cut: a segment of the face's polyline and a parameter on that segment's curve.
    int segmentIndex = 0;
    double parameter = 0.0;
    double bottom = 0.0;
    double height = 0.0;
    // Not owned; null for a face cleaned up to itself without partner.
    KalWallSectionComp* partner = nullptr;
    // The corners, in the graph's coordinates, that the closing edge of the component at this end passes on
    // its way from this face's cut to its twin's; none for a straight closing edge.
    std::vector<ZyGePoint2d> closingCorners;
    // That closing edge runs along the closing of the partner's layer of the same priority, inside that layer, and
    // is no edge of the wall.
    bool closesAlongPartner = false;
    // Where the face lies beyond the far face of its partner's layer from here to its far end, or ends on it, while its
    // twin comes out through that far face: a point of that face's line, in the graph's coordinates, and its
    // direction. The component keeps only what lies short of that line, and the face shrinks to where the component's
    // closing at its far end crosses it.
    // Where the bar ends short of the face's far end, the line stops across the bar at its end: the point of the line
    // there. Past it the component keeps what the face bounds.
    // So too where the face meets its like in another wall only beyond the far end of one or both while its twin meets
    // its own like short of them: the line is the layer's mitre line, and what the component keeps is its tip beyond
    // that line. Where the other wall ends short of this one, the mitre line stops where the other layer's far end
    // crosses it, and past that far end the component keeps what the face bounds.
    struct Line {
        ZyGePoint2d point;
        ZyGeVector2d direction;
        std::optional<ZyGePoint2d> stop;
        // The way from the stop to the face; square to the line where there is none.
        std::optional<ZyGeVector2d> stopAcross;
        // The other wall's face whose layer's far end gives the stop, and whether that far end is the face's start:
        // where that end is cut at another joint, the layer closes there and the stop moves with it.
        const KalWallSectionComp* stopFace = nullptr;
        bool stopFaceFarAtStart = false;
    };
    std::optional<Line> beyondFarFace;
    // Where the face and its twin both lie beyond that far face from here to their far ends, short of the far face of
    // the partner's wall: the component lies wholly within that wall's weaker layers, yields to them and is not drawn.
    bool yieldsToPartnersWall = false;
    // The face ends square at its own body's end because it and its partner could not be mitred.
    bool unmitred = false;

private:
    bool hasFlag(Flag flag) const { return (m_flags & flag) != 0; }
    void setFlag(Flag flag, bool set)
    {
        m_flags = set ? (m_flags | flag) : (m_flags & ~static_cast<std::uint32_t>(flag));
    }

    std::uint32_t m_flags = 0;
};
