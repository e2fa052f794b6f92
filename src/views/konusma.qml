import Dorv

// Stands for this exercise screen until it is built.
PendingView { objectName: "konusma"; screenName: "konusma" }
