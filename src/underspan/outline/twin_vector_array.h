#pragma once

#include "underspan/geometry/typed_ptr_array.h"
#include "underspan/geometry/value_arrays.h"
#include "underspan/outline/twin_vector.h"

class CLineInfoApp;
class CLineSplit;

/// An outline: an ordered list of lines and arcs that describes a concrete face, a bar or a cut.
/// Lengths are millimetres. Names are case-sensitive. Copies are deep.
class UNDERSPAN_API CTwinVectorArray : public CSimpleTypedArray<CTwinVector> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;

    // ---- Building ----

    /// Takes over the name, geometry and texts of `other`. When the two have equally many elements
    /// these keep their other fields; else they become full copies.
    void ChangePos(const CTwinVectorArray& other);

    /// Appends one element for each pair of vectors, z included.
    /// An odd array is first completed, in place, with a copy of its last vector.
    void AddFromVectorArray(CVectorArray& vectors);
    /// The same, after emptying the outline.
    void SetFromVectorArray(CVectorArray& vectors);
    /// Replaces `vectors` by the start and end of every element: the outline as an arc polygon.
    void GetToVectorArray(CVectorArray& vectors) const;

    /// Gives element i the points 2i and 2i + 1, keeping its code and radius, and adds elements for
    /// the further pairs. An odd array is completed in place. Unless `emptyFirst`, fewer pairs than
    /// elements raise `CInvalidArgException`.
    void SetFromPointArray(CDPointArray& points, BOOL emptyFirst);
    /// Replaces `points` by the start and end of every element.
    void GetToPointArray(CDPointArray& points) const;

    /// Appends a copy of every element of `other`, which may be this outline.
    void AddFromTvArray(const CTwinVectorArray& other);
    /// Appends the bottom, right, top and left side, counter-clockwise when right >= left.
    void SetFromRect(CDRect rect);
    /// Appends an element named `name` from the last end to the first start, even where they
    /// coincide. It carries their z unless either belongs to an arc. An empty outline stays empty.
    void Close(const CString& name);

    // ---- Following a road alignment ----
    // These append the parallel at `offset`, positive to the right of the travel, by rising
    // station. Clothoids become chords of `step` in station. Arcs always run counter-clockwise, so
    // against the travel in a right turn, and one of more than half a turn is split evenly; an
    // offset that reaches the centre leaves the arc out. `Sort` chains the result.

    /// Between two stations, or along the whole road when both are 0. A road without curves gives
    /// one element, in the order given. NULL appends nothing.
    void AddFromLineInfo(const CLineInfoApp* road, double startStation, double endStation,
                         double offset, double step);
    /// Between the stations of two points, as far from the centre line as `from` is, on the side
    /// that `onLeft` says. The step is 600; the last argument is not read.
    void AddFromLineInfo(const CLineInfoApp* road, CDPoint from, CDPoint to, BOOL onLeft, double);
    /// Along one element, until it ends or `endStation` is reached; `station` moves on to there.
    /// NULL raises `CInvalidArgException`, here and below.
    void AddFromLineSplit(const CLineInfoApp* road, const CLineSplit* element, double& station,
                          double endStation, double offset, double step);
    /// Chords, of which the last ends at `endStation`. A step that would never get there gives one.
    void AddFromLSClothoid(const CLineInfoApp* road, double startStation, double endStation,
                           double offset, double step);

    // ---- Finding elements ----
    // Without `exact`, a name matches when it contains the text, so "" matches every element.

    /// FALSE, `element` unchanged, when the outline is empty.
    BOOL GetFirst(CTwinVector& element) const;
    BOOL GetLast(CTwinVector& element) const;

    /// The index of the first match, or -1.
    long GetIdxByInfo(const CString& text, BOOL exact = TRUE) const;
    /// Copies the first element of that name. On a miss `element` has zero ends, and otherwise is
    /// a copy of the last element: test the result, not the name.
    BOOL GetTvByInfo(const CString& name, CTwinVector& element) const;
    /// The same by value. Without `exact` a miss gives a default element.
    CTwinVector GetTvByInfo(const CString& text, BOOL exact = TRUE) const;
    /// The first element with that ID, or NULL. It stays valid until it is removed.
    CTwinVector* GetTvByID(long id);
    const CTwinVector* GetTvByID(long id) const;
    /// The largest ID, at least -1.
    long GetMaxIncludeID() const;

    /// Replaces or renames the first element of that name; FALSE when there is none.
    BOOL SetTvByInfo(const CString& name, const CTwinVector& element);
    BOOL SetTvInfoByInfo(const CString& name, const CString& newName);

    /// Replaces `found` by the elements whose names are listed. With `consumeNames` each element
    /// found takes its name off the list.
    void GetTvArrByInfo(CStringArray& names, CTwinVectorArray& found, BOOL consumeNames) const;
    /// Replaces `found` by the elements whose name, or with `byHorText` whose `m_strHor`, matches.
    /// With `remove` they leave this outline.
    void GetTvArrByInfo(const CString& text, CTwinVectorArray& found, BOOL remove, BOOL exact,
                        BOOL byHorText);
    /// Replaces `found` by the run from the element named `first` to the one named `last`, or to
    /// the end. A `last` that comes before any `first` is the whole run. Always TRUE.
    BOOL GetTvArrByInfoRange(const CString& first, const CString& last,
                             CTwinVectorArray& found) const;

    // ---- Measuring ----
    // An empty outline gives 0, (0, 0) or an all-zero rectangle.

    /// The extent, bulges included, with `top` as the larger y.
    CDRect GetRect() const;
    /// The centre of `GetRect`.
    CDPoint GetXyCenter() const;
    /// The end point that lies farthest that way, the first among equals. Bulges do not count.
    CDPoint GetXyTop() const;
    CDPoint GetXyBottom() const;
    CDPoint GetXyLeft() const;
    CDPoint GetXyRight() const;

    /// The extent of the end points in x or y.
    double GetHorLength() const;
    double GetVerLength() const;
    /// The same for the elements that `GetTvArrByInfo` finds; for all when no name is listed.
    double GetHorLength(CStringArray& names, BOOL consumeNames) const;
    double GetVerLength(CStringArray& names, BOOL consumeNames) const;
    /// The same for the first element of that name; 0 when there is none.
    double GetHorLength(const CString& name) const;
    double GetVerLength(const CString& name) const;

    /// The sum of the elements' lengths, each by its own alignment where it follows one.
    double GetLength() const;
    /// The longest and the shortest element. `m_pLineInfo`, when set, becomes every element's
    /// alignment first.
    double GetLengthMax();
    double GetLengthMin();
    /// The point `distance` along the outline, clamped to its ends.
    CDPoint GetXyDistFromStt(double distance) const;
    /// The point half the `GetLength` along the outline.
    CDPoint GetXyMid() const;

    /// Whether any element passes `CTwinVector::IsXyOnTv`, and how many do.
    BOOL IsXyOnTvArr(const CDPoint* point, double tolerance) const;
    long GetCountXyOnTvArr(const CDPoint* point, double tolerance) const;

    // ---- Moving and chaining ----

    /// Shifts every element by `shift`, keeping codes and radii.
    void Move(CDPoint shift);
    /// Turns counter-clockwise about `centre` by the angle of `direction`.
    void Rotate(CDPoint centre, CDPoint direction);

    /// Reorders and turns the elements so that each starts where the one before ends, within
    /// `tolerance` in x and y. A path starts at a free end; a loop starts with element 0 and keeps
    /// its direction. With `byID`, two straight elements that both have an ID join only when they
    /// are parallel within `tolerance` degrees.
    void Sort(double tolerance, BOOL byID);

    // ---- Picking and dragging ----
    // Points are in model coordinates, and pick within the elements' pick box. `set` is FALSE for
    // the first set of selection flags; the mouse handlers use that one, and do not read `keys`.

    /// While dragging, passes the movement on to the numbers linked to the picked element, in whole
    /// steps of `m_xySnap`; the outline itself does not move. TRUE when the movement gathered so
    /// far exceeded a step. End the drag before removing elements, or this may raise.
    virtual BOOL OnMouseMove(UINT keys, CDPoint point);
    /// Ends the drag. `m_bSelOutLine0` stays set until `InitSelect`.
    virtual void OnLButtonUp(UINT keys, CDPoint point);
    /// Begins to drag the first element that `point` picks; FALSE when there is none.
    virtual BOOL OnLButtonDown(UINT keys, CDPoint point);

    /// Finds the first element that `point` picks; `index` is -1 for none. A hit sets
    /// `m_bSelOutLine0`, whatever `set` is, and unless `dontRecord` also `m_nIdxSelect`.
    BOOL GetTvSelect(CDPoint point, long& index, BOOL dontRecord, BOOL set);
    /// Whether `point` lies inside the closed outline or on it. Unless `testOnly`, the answer
    /// becomes the set's outline flag.
    BOOL IsSelect(CDPoint point, BOOL testOnly, BOOL set);
    /// Whether `point` picks any element. Updates the flags of all.
    BOOL IsSelectOutLine(CDPoint point, BOOL set);
    /// Whether `point` picks `GetXyCenter`. The answer becomes the set's centre flag, and the other
    /// set's is cleared.
    BOOL IsSelectCenter(CDPoint point, BOOL set);
    /// Whether `point` picks the centre, or the outline's start or end on a straight element.
    /// Updates the centre flags and those of all straight elements.
    BOOL IsSelectHandle(CDPoint point, BOOL set);

    /// Whether an element is being dragged, or the outline's or any element's flag is on.
    BOOL IsSelect(BOOL set) const;
    /// Whether any element is selected as a whole.
    BOOL IsSelectedOutLine(BOOL set) const;
    /// Whether the centre, or any element's start, middle or end, is selected; FALSE when empty.
    BOOL IsSelectedHandle(BOOL set) const;
    /// A copy of the element being dragged, or a default element.
    CTwinVector GetTvSelected() const;
    /// Clears `m_nIdxSelect` and every selection flag, of both sets.
    void InitSelect();

    // ---- Archives ----
    // Loading replaces the elements; fields that the form lacks get their defaults.

    /// The light form.
    using CSimpleTypedArray::Serialize;
    /// A count and the elements, in their full or their light form.
    void Serialize(CArchive& ar, BOOL full);
    /// The full form, with the outline's name and `m_nUserValue`.
    void SerializeExistFlag(CArchive& ar);

    // ---- Fields ----

    /// The host's own.
    long m_nUserValue = -1;
    /// Whether a drag is under way, from `OnLButtonDown` to `OnLButtonUp`.
    BOOL m_bDrag = FALSE;
    /// The element being dragged, or -1. It does not follow changes of the list.
    long m_nIdxSelect = -1;
    /// Whether the outline or its centre is picked, in selection set 0 and set 1.
    BOOL m_bSelOutLine0 = FALSE;
    BOOL m_bSelCenter0 = FALSE;
    BOOL m_bSelOutLine1 = FALSE;
    BOOL m_bSelCenter1 = FALSE;
    /// The mouse point last seen while dragging.
    CDPoint m_xyMouse;
    /// Mouse movement that has not made a whole step yet.
    CDPoint m_xyMoveRemain;
    /// Not owned.
    CLineInfo* m_pLineInfo = nullptr;
    CString m_strName;

    /// The drag step of all outlines in the process; it starts at (100, 100).
    static CDPoint m_xySnap;
};

/// A list of outlines, which deletes those that it holds when it is destroyed.
class UNDERSPAN_API CTwinVectorArrayArray : public CTypedPtrArray<CObArray, CTwinVectorArray*> {
public:
    CTwinVectorArrayArray() = default;
    CTwinVectorArrayArray(const CTwinVectorArrayArray&) = delete;
    CTwinVectorArrayArray& operator=(const CTwinVectorArrayArray&) = delete;
    ~CTwinVectorArrayArray() override { DeleteAllTypedPtrArray(*this); }

    /// The base array's would share the outlines; use `CopyTypedPtrArray`.
    void Copy(const CObArray&) = delete;
};
