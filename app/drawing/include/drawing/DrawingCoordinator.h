#pragma once
// Keeps the rulers and the borehole strips in line with the picture: the top ruler takes the picture's
// left and width, the left ruler and both strips its top and height, whenever the drawing moves or
// changes scale.

#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

class QWidget;

namespace Morrowfell {

class DrawingCoordinator {
 public:
  // The picture and the paint boxes of the top ruler, the left ruler and the two strips (any may be
  // null); none is owned.
  DrawingCoordinator(QWidget* picture, QWidget* topRuler, QWidget* leftRuler, QWidget* leftStrip, QWidget* rightStrip);
  DrawingCoordinator(const DrawingCoordinator&) = delete;
  DrawingCoordinator& operator=(const DrawingCoordinator&) = delete;

  void MatchPictureGeometry();
  // The boxes scroll with the picture: its scroll position is its place in its viewport, which
  // MatchPictureGeometry has already handed on.
  void MatchScrollPositions() {}

 private:
  boost::signals2::scoped_connection drawing_changed_;
  boost::signals2::scoped_connection scale_changed_;
  QWidget* picture_;
  QWidget* top_ruler_;
  QWidget* left_ruler_;
  QWidget* left_strip_;
  QWidget* right_strip_;
};

}  // namespace Morrowfell
