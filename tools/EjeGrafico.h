// The value axis of a bar chart: marks at a round step (1, 2 or 5 times a
// power of ten) from 0 up to the first mark at or above the highest value, so
// that every bar stands against values a player can read.
#pragma once

namespace zorvandia {

struct EjeValores {
    double paso = 1;    // between two marks
    double tope = 1;    // the last mark: the height of the axis
    int decimales = 0;  // the decimals a mark's text needs
    bool operator==(const EjeValores&) const = default;
};

// The axis for bars up to `maximo` with at most `marcas` steps (at least one);
// with `enteros` (counts) the step is a whole number. Nothing to show (a
// maximum of 0 or less) gives the axis 0..1.
EjeValores EjeDeValores(double maximo, int marcas, bool enteros);

}  // namespace zorvandia
