// Recognises simple shapes among modeler bodies, so that an object edited as a free body can go back to the
// simpler form it started from.
#pragma once

namespace Moldex {
class Body;
}

class KalBodyAnalyzer {
public:
    // The classes similarType tells apart; the values are fixed because callers compare them.
    enum SimilarType : int {
        kSimilarBox = 0,            // a right prism over a rectangle
        kSimilarGeneral = 1,        // anything that is not a right prism
        kSimilarPrism = 5,          // a right prism over a polygon without holes
        kSimilarPrismWithHoles = 12 // a right prism whose caps have holes
    };

    // Whether the body is a right prism: one closed lump with exactly two faces square to one direction and
    // every other face running along it, which makes every section across that direction the same. With
    // upright the direction must be world Z; otherwise any direction of a face's normal is tried.
    static int similarType(const Moldex::Body& body, bool upright);
};
