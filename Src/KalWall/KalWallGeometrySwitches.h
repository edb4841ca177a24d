// The switches of the wall's plan, outline and body requests, named, so that a call says what it asks for
// instead of passing a dozen bare booleans. Each request's cache key is built from its switches by the file
// that answers it.
#pragma once

// A plan view at a cut elevation.
struct KalWallPlanSwitches {
    bool cutOpenings = false;
    bool applyInterference = false;
    // Endcaps at free ends and at the jambs of openings.
    bool displayEndcaps = false;
    bool cutDoorFrames = false;
    bool cutWindowFrames = false;
    // Openings that start above the cut still cut below it, and the same for the part above the cut.
    bool alwaysCutBelowOpenings = false;
    bool alwaysCutBelowOpeningsAbove = false;
    bool applyMerges = false;
    // Cut the wall's true 3D body instead of its layered plan geometry.
    bool trueBodyCut = false;
    // Take the result from, and store it in, the wall's plan cache.
    bool cacheResult = false;
    // The merging (shrink-wrap) mode: components united into one region.
    bool mergeComponents = false;
    bool joinColinearSegments = false;
    // The plan that the in-place editors show.
    bool inPlaceEditorMode = false;
    // The wall's own outlines alone: the neighbours at its joints neither cut nor merge them, and the plan
    // cache is neither asked nor filled.
    bool withoutNeighbours = false;
};

// The wall's shrink-wrap outline at a cut elevation.
struct KalWallShrinkWrapSwitches {
    bool cutOpenings = false;
    bool applyInterference = false;
    bool displayEndcaps = false;
    bool cutDoorFrames = false;
    bool cutWindowFrames = false;
    bool alwaysCutBelowOpenings = false;
    bool alwaysCutBelowOpeningsAbove = false;
    // Unite the component outlines (otherwise only gather their rings) and join collinear segments.
    bool joinColinearSegments = false;
    bool trueBodyCut = false;
    // Collect the neighbouring walls and take them into account.
    bool collectNeighbours = false;
};

// The component bodies of a wall.
struct KalWallBodySwitches {
    // One body for the whole wall instead of one per component.
    bool singleBody = false;
    // Store the result in the wall's graphics cache.
    bool useCache = false;
    bool subtractMerges = false;
    bool cutOpenings = false;
    bool subtractInterference = false;
    // Apply the wall's custom geometry: body modifiers and sweeps.
    bool applyBodyModifiers = false;
    // Let the opening cutter wrap the components around the opening edges.
    bool applyOpeningEndcaps = false;
    // Build the band outlines in the merging mode of the plan view.
    bool mergeComponents = false;
};

// The shrink-wrap body of a wall.
struct KalWallShrinkWrapBodySwitches {
    bool useCache = false;
    bool subtractMerges = false;
    bool cutOpenings = false;
    bool subtractInterference = false;
    bool applyBodyModifiers = false;
};
