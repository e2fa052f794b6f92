import Dorv

// The start view shows nothing of its own.
Baslangic {
    objectName: "baslangic"
}
