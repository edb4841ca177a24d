// The 16-bit identifiers under which the module's sub-objects are filed inside their owners' records. They are
// part of the drawing format: a number once given belongs to its class in every drawing ever written.
#pragma once

// Gives every class of the table its number; runs at start-up, before any object is read.
void registerClassIds();
// Takes the numbers back at shut-down.
void unregisterClassIds();
