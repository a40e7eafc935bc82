/*
 * A draw grid that keeps one std::function per event and calls it from the matching override of
 * TkivCustomGrid. Each setter replaces its stored handler, and an empty function clears it. Each
 * override tests for an empty handler before calling it, and every handler is passed the grid as
 * its sender. TkivDrawGrid adds nothing beyond its own Qt class identity.
 */
#pragma once
// The draw grid: the grid base with its events. Each painted cell is handed to OnDrawCell.
#include <functional>

#include "CkivGrids.h"

class TkivCustomDrawGrid : public TkivCustomGrid {
    Q_OBJECT
public:
    using TDrawCellEvent = std::function<void(QObject* Sender, int ACol, int ARow,
                                              const QRect& Rect, TkivGridDrawState State)>;
    using TSelectCellEvent =
        std::function<void(QObject* Sender, int ACol, int ARow, bool& CanSelect)>;
    using TCanEditCellEvent = std::function<bool(QObject* Sender, int ACol, int ARow)>;
    using TGetEditEvent = std::function<void(QObject* Sender, int ACol, int ARow, QString& Value)>;
    using TSetEditEvent =
        std::function<void(QObject* Sender, int ACol, int ARow, const QString& Value)>;
    using TMovedEvent = std::function<void(QObject* Sender, int FromIndex, int ToIndex)>;
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    using TkivCustomGrid::TkivCustomGrid;

    // Handlers are moved in and can be replaced at any time. The next call of the hook uses the
    // new handler.
    void SetOnColumnMoved(TMovedEvent H) { FOnColumnMoved = std::move(H); }
    void SetOnDrawCell(TDrawCellEvent H) { FOnDrawCell = std::move(H); }
    void SetOnGetEditMask(TGetEditEvent H) { FOnGetEditMask = std::move(H); }
    void SetOnGetEditText(TGetEditEvent H) { FOnGetEditText = std::move(H); }
    void SetOnRowMoved(TMovedEvent H) { FOnRowMoved = std::move(H); }
    void SetOnSelectCell(TSelectCellEvent H) { FOnSelectCell = std::move(H); }
    void SetOnSetEditText(TSetEditEvent H) { FOnSetEditText = std::move(H); }
    void SetOnTopLeftChanged(TNotifyEvent H) { FOnTopLeftChanged = std::move(H); }
    void SetOnCanEditCell(TCanEditCellEvent H) { FOnCanEditCell = std::move(H); }

protected:
    // CanEditShow combines the base's decision with OnCanEditCell. SelectCell returns the
    // handler's verdict, which is true by default.
    bool CanEditShow() const override;
    void DrawCell(int ACol, int ARow, const QRect& ARect, TkivGridDrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    void TopLeftChanged() override;
    // GetEditMask and GetEditText return empty text when no handler is set. GetEditText gets its
    // value through DoGetEditText.
    QString GetEditMask(int ACol, int ARow) override;
    QString GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const QString& Value) override;
    // Lets OnGetEditText change the text the editor starts with.
    void DoGetEditText(int ACol, int ARow, QString& Value);

private:
    // Each stays empty until its setter runs, and the matching override checks for that before
    // calling.
    TMovedEvent FOnColumnMoved;
    TDrawCellEvent FOnDrawCell;
    TGetEditEvent FOnGetEditMask;
    TGetEditEvent FOnGetEditText;
    TMovedEvent FOnRowMoved;
    TSelectCellEvent FOnSelectCell;
    TSetEditEvent FOnSetEditText;
    TNotifyEvent FOnTopLeftChanged;
    TCanEditCellEvent FOnCanEditCell;
};

// The draw grid as placed on windows; everything of TkivCustomDrawGrid is available.
class TkivDrawGrid : public TkivCustomDrawGrid {
    Q_OBJECT
public:
    using TkivCustomDrawGrid::TkivCustomDrawGrid;
};
