import Dorv

// Stands for this exercise screen until it is built.
PendingView { objectName: "ogretici"; screenName: "ogretici" }
