#pragma once
// The rulers above and left of the picture: ticks every 2 mm of paper, a half tick every centimetre, a
// full tick with its label in metres every 2 cm, and a red marker line where the pointer is. Each has
// its own adapter that copies the board's, so a length falls on the same pixel in the ruler as in the
// picture.

#include <drawing/CanvasAdapter.h>
#include <drawing/Position.h>

#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <string>

class QWidget;

namespace Morrowfell {

class Ruler {
 public:
  typedef Quantity<0, 1, 0> Length;

  virtual ~Ruler();
  Ruler(const Ruler&) = delete;
  Ruler& operator=(const Ruler&) = delete;

  // The whole ruler on a canvas of its paint box: white, then (in the rulers) ticks, labels and the
  // marker at its last place.
  virtual void Paint(Canvas& canvas);
  // The marker line at p (mode 0), at the last place and then at p (mode 1: an exclusive-or line
  // drawn twice vanishes), or at the last place only (mode 2); on the canvas being painted.
  virtual void DrawMarker(const Length& p, int mode) = 0;
  // Moves the marker to the coordinate of the position that runs along the ruler, and repaints.
  virtual void DrawPosition(PositionSignalPtr position) = 0;

  // Red exclusive-or pen for the call; LastPosition becomes p.
  void ShowMarker(const Length& p, int mode);
  Length LastPosition() const { return last_position_; }
  CanvasAdapter& Adapter() { return adapter_; }
  const CanvasAdapter& Adapter() const { return adapter_; }
  // The paint box's pixel rectangle in lengths of the ruler's adapter.
  LengthRect RulerRect() const;

  // A label: two significant digits ("0.4", "-2", "1e+02") when that reads back as the value, else the
  // shortest text that does ("10.2"), so no two labels of a ruler are alike.
  static std::string LabelText(double metres);

 protected:
  Ruler(QWidget* paintBox, const CanvasAdapter& frameAdapter);
  // Ticks from 0 towards e.
  void DrawTicks(const Length& e);
  // Sets LastPosition and asks the paint box to repaint.
  void MoveMarker(const Length& p);
  virtual bool IsHorizontal() const = 0;

 private:
  CanvasAdapter adapter_;
  Length last_position_;
  QWidget* paint_box_;
  boost::signals2::scoped_connection drawing_changed_;
  boost::signals2::scoped_connection position_notify_;
  boost::signals2::scoped_connection scale_changed_;
};

class HorizontalRuler : public Ruler {
 public:
  HorizontalRuler(QWidget* paintBox, const CanvasAdapter& frameAdapter);
  void Paint(Canvas& canvas) override;
  void DrawMarker(const Length& p, int mode) override;
  // x in cross-section and plan, y in elevation.
  void DrawPosition(PositionSignalPtr position) override;

 protected:
  bool IsHorizontal() const override { return true; }
};

class VerticalRuler : public Ruler {
 public:
  VerticalRuler(QWidget* paintBox, const CanvasAdapter& frameAdapter);
  void Paint(Canvas& canvas) override;
  void DrawMarker(const Length& p, int mode) override;
  // depth in cross-section and elevation, y in plan.
  void DrawPosition(PositionSignalPtr position) override;

 protected:
  bool IsHorizontal() const override { return false; }
};

}  // namespace Morrowfell
