// The topological entities of a body: vertices, half-edges and faces share this base. Entities live in their
// body's arena and are reached by raw pointer; a pointer stays valid until the body's topology changes.
#pragma once

namespace Moldex {

class Entity {
protected:
    Entity() = default;
};

} // namespace Moldex
