#pragma once

class CPrxMatrix;

// The four orders in which the arranger lays the members out.
enum TMatrixArrangement : unsigned {
    // Rows from the top, each left to right.
    maHLTV,
    // Columns from the left, each top to bottom.
    maTVHL,
    // Rows from the top as a snake starting on the left.
    maSTLR,
    // Rows from the top as a snake starting on the right.
    maSTRL,
};

// Places every member of the matrix mirror in one go, each as large as
// member 0, through the member mirrors' position edits: one undoable macro
// per coordinate that changes, bounded by the engine where a fixture does
// not fit. Members beyond a full matrix keep their places. GUI thread only.
class CMatrixArranger {
public:
    // Not owned; null arranges nothing.
    explicit CMatrixArranger(CPrxMatrix* matrix) : m_matrix(matrix) {}

    // A value outside the four does nothing.
    void Arrange(TMatrixArrangement arrangement);
    void ArrangeHLTV();
    void ArrangeTVHL();
    void ArrangeSTLR();
    void ArrangeSTRL();

    // Member 0's reach when it stands for a whole fixture: the type's matrix
    // width (its cell count when that is 0) by cells / width, swapped at 90
    // and 270 degrees; else 1 by 1. Each at least 1, so that the steps
    // advance.
    void DetermineMemberSize(int& width, int& height) const;

private:
    // Rows from the top; in a snake every other row runs the other way.
    // `right_first` runs the first row from the right.
    void ArrangeRows(bool snake, bool right_first);
    // Places member `next` and counts on; false once the members ran out.
    bool Place(unsigned& next, int x, int y);

    CPrxMatrix* m_matrix;
};
