import Dorv

// Stands for this exercise screen until it is built.
PendingView { objectName: "videoizle"; screenName: "videoizle" }
