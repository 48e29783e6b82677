#pragma once

// The frame clock. Every value holds for the whole frame.
namespace lanternfold::Time {

// Seconds since the app started.
double Now();

// Seconds since the frame before, capped so that a stall makes nothing leap.
float DeltaTime();

long FrameCount();

}  // namespace lanternfold::Time
